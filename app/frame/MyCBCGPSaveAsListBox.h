// The Save As page's recent folders: choosing one starts the save with its dialog in that folder.
#pragma once

#include <functional>

#include "CVxAVRecentFilesListBox.h"

class MyCBCGPSaveAsListBox : public CVxAVRecentFilesListBox {
public:
    MyCBCGPSaveAsListBox(wxWindow* parent, wxWindowID id, std::function<void()> startSave)
        : CVxAVRecentFilesListBox(parent, id, true), m_startSave(std::move(startSave))
    {
    }

protected:
    void OnChoosePath(const std::wstring& path) override;

private:
    std::function<void()> m_startSave;
};
