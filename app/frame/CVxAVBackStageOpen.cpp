/*
 * Picks which page the Open button brings up first and refills both recent lists in AfterShown.
 * The two methods ask for the pages anew each time, and a page that does not exist is skipped.
 */
#include "CVxAVBackStageOpen.h"

#include "CVxAVBackStageOpenComputerChild.h"
#include "CVxAVBackStageOpenRecDocChild.h"
#include "CVxAVBackstagePages.h"
#include "MyCBCGPRecentDocsListBox.h"
#include "MyCBCGPRecentFilesListBox.h"

bool CVxAVBackStageOpen::IsDefaultPage(const wxWindow* window) const
{
    // Without the first test, a null window would match a page that does not exist.
    return window && window == CVxAVBackstagePages::RecentDocuments();
}

void CVxAVBackStageOpen::AfterShown()
{
    if (CVxAVBackStageOpenRecDocChild* documents = CVxAVBackstagePages::RecentDocuments())
        documents->GetList().FillAndSelectFirst();
    if (CVxAVBackStageOpenComputerChild* computer = CVxAVBackstagePages::OpenComputer())
        computer->GetList().FillAndSelectFirst();
}
