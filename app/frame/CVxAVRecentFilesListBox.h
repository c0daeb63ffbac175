// A backstage list of the recent-file list's documents, or of their folders (each once, pinned
// ones first, then most recent first); choosing a row hands its path on, its pin pins or
// unpins it.
#pragma once

#include <string>

#include "backstage/view/BackstageListBox.h"
#include "host/CVxRecentFileList.h"

class CVxAVRecentFilesListBox : public vx::backstage::BackstageListBox {
public:
    CVxAVRecentFilesListBox(wxWindow* parent, wxWindowID id, bool folders);

    // Reads the recent-file list again; nothing is selected.
    void Fill();
    void FillAndSelectFirst();
    const std::wstring& PathAt(int row) const { return Items().at(static_cast<size_t>(row)).path; }

protected:
    virtual void OnChoosePath(const std::wstring& path) = 0;

private:
    CVxRecentFileList::PinKind Kind() const;
    int IconSide() const;
    void TogglePin(int row);

    bool m_folders;
};
