/*
 * Hands over the chosen folder first, then starts the save that uses it.
 */
#include "MyCBCGPSaveAsListBox.h"

#include "host/CVxDocManager.h"

void MyCBCGPSaveAsListBox::OnChoosePath(const std::wstring& path)
{
    if (CVxDocManager* documents = CVxDocManager::Current()) documents->SetSuggestedSaveLocation(path);
    if (m_startSave) m_startSave();
}
