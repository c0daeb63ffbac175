#include "CVxAVBackStageOpen.h"

#include "CVxAVBackStageOpenComputerChild.h"
#include "CVxAVBackStageOpenRecDocChild.h"
#include "CVxAVBackStagePages.h"
#include "MyCBCGPRecentDocsListBox.h"
#include "MyCBCGPRecentFilesListBox.h"

bool CVxAVBackStageOpen::IsDefaultPage(const wxWindow* window) const
{
    return window && window == CVxAVBackStagePages::RecentDocuments();
}

void CVxAVBackStageOpen::AfterShown()
{
    if (CVxAVBackStageOpenRecDocChild* documents = CVxAVBackStagePages::RecentDocuments())
        documents->GetList().FillAndSelectFirst();
    if (CVxAVBackStageOpenComputerChild* computer = CVxAVBackStagePages::OpenComputer())
        computer->GetList().FillAndSelectFirst();
}
