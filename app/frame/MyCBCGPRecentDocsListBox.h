// The Open page's recent documents: choosing one closes the backstage view and opens it.
#pragma once

#include "CVxAVRecentFilesListBox.h"

class MyCBCGPRecentDocsListBox : public CVxAVRecentFilesListBox {
public:
    MyCBCGPRecentDocsListBox(wxWindow* parent, wxWindowID id) : CVxAVRecentFilesListBox(parent, id, false) {}

protected:
    void OnChoosePath(const std::wstring& path) override;
};
