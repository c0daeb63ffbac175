#include "CVxAVRecentFilesListBox.h"

#include <algorithm>
#include <filesystem>

#include <wx/artprov.h>

#include "CVxDocManager.h"
#include "model/RecentFileList.h"

namespace {

constexpr int kRowHeight = 45;

}  // namespace

CVxAVRecentFilesListBox::CVxAVRecentFilesListBox(wxWindow* parent, wxWindowID id, bool folders)
    : BackstageListBox(parent, id, kRowHeight), m_folders(folders)
{
    SetChooseHandler([this](int row) { OnChoosePath(PathAt(row)); });
    Fill();
}

void CVxAVRecentFilesListBox::Fill()
{
    std::vector<vx::backstage::BackstageListItem> items;
    const CVxDocManager* documents = CVxDocManager::Current();
    const vx::fw::RecentFileList* recent = documents ? documents->RecentFiles() : nullptr;
    const wxBitmap icon = wxArtProvider::GetBitmap(m_folders ? wxART_FOLDER : wxART_NORMAL_FILE, wxART_LIST,
                                                   wxSize(32, 32));
    for (int i = 0; recent && i < recent->Size(); ++i) {
        const std::filesystem::path file((*recent)[i]);
        const std::filesystem::path shown = m_folders ? file.parent_path() : file;
        if (shown.empty()) continue;
        const std::wstring path = shown.wstring();
        const auto same = [&path](const vx::backstage::BackstageListItem& item) { return item.path == path; };
        if (std::any_of(items.begin(), items.end(), same)) continue;
        vx::backstage::BackstageListItem item;
        item.text = shown.filename().wstring();
        item.path = path;
        item.icon = icon;
        items.push_back(item);
    }
    SetItems(std::move(items));
}

void CVxAVRecentFilesListBox::FillAndSelectFirst()
{
    Fill();
    if (!Items().empty()) SetSelection(0);
}
