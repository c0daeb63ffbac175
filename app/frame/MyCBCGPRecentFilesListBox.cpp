#include "MyCBCGPRecentFilesListBox.h"

#include "host/CVxDocManager.h"

void MyCBCGPRecentFilesListBox::OnChoosePath(const std::wstring& path)
{
    CVxDocManager* documents = CVxDocManager::Current();
    if (!documents) return;
    // The next Save As starts once in the folder chosen here too.
    documents->SetSuggestedSaveLocation(path);
    // The dialog closes the backstage view when files were chosen.
    documents->OpenFromFolder(path);
}
