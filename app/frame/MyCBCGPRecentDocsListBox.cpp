#include "MyCBCGPRecentDocsListBox.h"

#include "CVxAVBackstageCommands.h"
#include "host/CVxDocManager.h"

void MyCBCGPRecentDocsListBox::OnChoosePath(const std::wstring& path)
{
    // A password prompt or a failure to open comes over the page the document was chosen on.
    if (CVxDocManager* documents = CVxDocManager::Current()) documents->OpenDocument(path);
    CVxAVBackstageCommands::CloseView();
}
