#include "MyCBCGPRecentDocsListBox.h"

#include "CVxAVBackStageCommands.h"
#include "CVxDocManager.h"

void MyCBCGPRecentDocsListBox::OnChoosePath(const std::wstring& path)
{
    CVxAVBackStageCommands::CloseView();
    if (CVxDocManager* documents = CVxDocManager::Current()) documents->OpenDocument(path);
}
