#include "MyCBCGPRecentFilesListBox.h"

#include "CVxDocManager.h"

void MyCBCGPRecentFilesListBox::OnChoosePath(const std::wstring& path)
{
    CVxDocManager* documents = CVxDocManager::Current();
    if (!documents) return;
    documents->SetSuggestedOpenLocation(path);
    // The dialog closes the backstage view when files were chosen.
    documents->OnFileOpen();
}
