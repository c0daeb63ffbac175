/*
 * Makes Computer the default page and refills its folder list in AfterShown.
 */
#include "CVxAVBackStageSaveAs.h"

#include "CVxAVBackstagePages.h"
#include "CVxAVBackStageSaveAsComputerChild.h"
#include "MyCBCGPSaveAsListBox.h"

bool CVxAVBackStageSaveAs::IsDefaultPage(const wxWindow* window) const
{
    // The first test keeps a null window from matching a missing page.
    return window && window == CVxAVBackstagePages::SaveAsComputer();
}

void CVxAVBackStageSaveAs::AfterShown()
{
    if (CVxAVBackStageSaveAsComputerChild* computer = CVxAVBackstagePages::SaveAsComputer())
        computer->GetList().FillAndSelectFirst();
}
