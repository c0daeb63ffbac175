/*
 * Fills a backstage list from the recent-file list, with either the documents or the folders that
 * hold them. Fill rebuilds all rows from the document manager's list, so each change is made there
 * first and then read back, as TogglePin does. Rows are identified by path, and a chosen row's
 * path goes to the subclass through OnChoosePath.
 */
#include "CVxAVRecentFilesListBox.h"

#include <algorithm>
#include <filesystem>

#include <wx/artprov.h>

#include "CVxFileTypeIcon.h"
#include "GUI/QzScreenDpi.h"
#include "host/CVxDocManager.h"
#include "host/CVxRecentFileList.h"
#include "NativePath.h"
#include "ribbon/model/RibbonMetrics.h"

namespace {

constexpr int kRowHeight = 45;
// The lists grow with the page up to this width; a folder list only as tall as its rows need.
constexpr int kMaxWidth = 600;
constexpr int kFolderListSlack = 20;
constexpr int kIconSide = 32;

CVxRecentFileList* RecentList()
{
    const CVxDocManager* documents = CVxDocManager::Current();
    // Null without a document manager or with a list of another type. Fill then shows no rows and
    // TogglePin does nothing.
    return documents ? dynamic_cast<CVxRecentFileList*>(documents->RecentFiles()) : nullptr;
}

}  // namespace

CVxAVRecentFilesListBox::CVxAVRecentFilesListBox(wxWindow* parent, wxWindowID id, bool folders)
    : BackstageListBox(parent, id, kRowHeight), m_folders(folders)
{
    // OnChoosePath is pure virtual here, so the handler may run only after the subclass is
    // constructed.
    SetChooseHandler([this](int row) { OnChoosePath(PathAt(row)); });
    EnablePins(true);
    SetPinHandler([this](int row) { TogglePin(row); });
    Fill();
}

CVxRecentFileList::PinKind CVxAVRecentFilesListBox::Kind() const
{
    return m_folders ? CVxRecentFileList::PinKind::Folder : CVxRecentFileList::PinKind::Document;
}

// Pinned rows first, newest pin on top; then the recent ones, each path once.
void CVxAVRecentFilesListBox::Fill()
{
    std::vector<vx::backstage::BackstageListItem> items;
    const CVxRecentFileList* recent = RecentList();
    const int side = IconSide();
    const wxBitmap generic =
        wxArtProvider::GetBitmap(m_folders ? wxART_FOLDER : wxART_NORMAL_FILE, wxART_LIST, wxSize(side, side));
    const auto add = [&](const std::filesystem::path& shown, bool pinned) {
        const std::wstring path = vx::NativePath::FromPath(shown);
        if (path.empty()) return;
        const auto same = [&path](const vx::backstage::BackstageListItem& item) { return item.path == path; };
        // Pinned rows are added before the others, so a pinned path that is also recent keeps its
        // pinned row. Two documents of one folder give one folder row.
        if (std::any_of(items.begin(), items.end(), same)) return;
        vx::backstage::BackstageListItem item;
        // A root such as "C:\" has no file name, so its whole path is shown.
        item.text = vx::NativePath::Shown(shown.filename().empty() ? path : vx::NativePath::FromPath(shown.filename()));
        item.path = path;
        const wxBitmap own = m_folders ? wxBitmap() : CVxFileTypeIcon::For(path, side);
        item.icon = own.IsOk() ? own : generic;
        item.pinned = pinned;
        items.push_back(item);
    };
    if (recent) {
        for (const std::wstring& pinned : recent->Pinned(Kind())) add(vx::NativePath::ToPath(pinned), true);
        for (int i = 0; i < recent->Size(); ++i) {
            const std::filesystem::path file = vx::NativePath::ToPath((*recent)[i]);
            add(m_folders ? file.parent_path() : file, false);
        }
    }
    // Three folders give 45 * 3 + 20 = 155; -1 sets no limit on the height of a document list.
    const int height = m_folders ? kRowHeight * static_cast<int>(items.size()) + kFolderListSlack : -1;
    SetItems(std::move(items));
    SetMaxSize(wxSize(kMaxWidth, height));
    // The new maximum size takes effect when the parent lays out its children again.
    if (GetParent()) GetParent()->Layout();
}

// Grows with the screen's resolution; a display that scales windows itself draws it larger too.
int CVxAVRecentFilesListBox::IconSide() const
{
    // A screen scale of 2 with a content factor of 2 gives 1, so the icon is not enlarged twice.
    return vx::ribbon::metrics::Scaled(kIconSide, ScreenImageScale() / GetContentScaleFactor());
}

void CVxAVRecentFilesListBox::FillAndSelectFirst()
{
    Fill();
    if (!Items().empty()) SetSelection(0);
}

void CVxAVRecentFilesListBox::TogglePin(int row)
{
    CVxRecentFileList* recent = RecentList();
    // The row is checked against the present items, since they may have changed after the press.
    if (!recent || row < 0 || row >= static_cast<int>(Items().size())) return;
    // This refers into the current items, which Fill replaces, so it must not be used after that
    // call.
    const vx::backstage::BackstageListItem& item = Items()[static_cast<size_t>(row)];
    recent->SetPinned(Kind(), item.path, !item.pinned);
    Fill();
}
