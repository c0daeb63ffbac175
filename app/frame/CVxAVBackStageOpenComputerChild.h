// The Open page's Computer: the folders of the recent documents, each opening the Open dialog in
// it, and Browse for the Open dialog as it is.
#pragma once

#include "CVxAVBackstageChild.h"

class MyCBCGPRecentFilesListBox;

class CVxAVBackStageOpenComputerChild : public CVxAVBackstageChild {
public:
    enum ControlId { kListId = 1458, kBrowseId = 1463 };

    explicit CVxAVBackStageOpenComputerChild(wxWindow* parent);
    MyCBCGPRecentFilesListBox& GetList() const { return *m_list; }

private:
    MyCBCGPRecentFilesListBox* m_list;
};
