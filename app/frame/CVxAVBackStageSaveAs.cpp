#include "CVxAVBackStageSaveAs.h"

#include "CVxAVBackStagePages.h"
#include "CVxAVBackStageSaveAsComputerChild.h"
#include "MyCBCGPSaveAsListBox.h"

bool CVxAVBackStageSaveAs::IsDefaultPage(const wxWindow* window) const
{
    return window && window == CVxAVBackStagePages::SaveAsComputer();
}

void CVxAVBackStageSaveAs::AfterShown()
{
    if (CVxAVBackStageSaveAsComputerChild* computer = CVxAVBackStagePages::SaveAsComputer())
        computer->GetList().FillAndSelectFirst();
}
