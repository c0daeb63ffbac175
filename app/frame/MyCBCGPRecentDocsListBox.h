// The Open page's recent documents: choosing one opens it, then closes the backstage view.
#pragma once

#include "CVxAVRecentFilesListBox.h"

class MyCBCGPRecentDocsListBox : public CVxAVRecentFilesListBox {
public:
    MyCBCGPRecentDocsListBox(wxWindow* parent, wxWindowID id) : CVxAVRecentFilesListBox(parent, id, false) {}

protected:
    void OnChoosePath(const std::wstring& path) override;
};
