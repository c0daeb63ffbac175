#include "MyCBCGPRecentDocsListBox.h"

#include "CVxAVBackstageCommands.h"
#include "host/CVxDocManager.h"

void MyCBCGPRecentDocsListBox::OnChoosePath(const std::wstring& path)
{
    CVxAVBackstageCommands::CloseView();
    if (CVxDocManager* documents = CVxDocManager::Current()) documents->OpenDocument(path);
}
