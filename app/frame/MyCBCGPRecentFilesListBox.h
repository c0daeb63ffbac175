// The Open page's recent folders: choosing one shows the Open dialog in that folder.
#pragma once

#include "CVxAVRecentFilesListBox.h"

class MyCBCGPRecentFilesListBox : public CVxAVRecentFilesListBox {
public:
    MyCBCGPRecentFilesListBox(wxWindow* parent, wxWindowID id) : CVxAVRecentFilesListBox(parent, id, true) {}

protected:
    void OnChoosePath(const std::wstring& path) override;
};
