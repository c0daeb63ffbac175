// The Open page's Recent Documents: the recent-file list's documents, opened when chosen.
#pragma once

#include "CVxAVBackstageChild.h"

class MyCBCGPRecentDocsListBox;

class CVxAVBackStageOpenRecDocChild : public CVxAVBackstageChild {
public:
    static constexpr int kListId = 1457;

    explicit CVxAVBackStageOpenRecDocChild(wxWindow* parent);
    MyCBCGPRecentDocsListBox& GetList() const { return *m_list; }

private:
    MyCBCGPRecentDocsListBox* m_list;
};
