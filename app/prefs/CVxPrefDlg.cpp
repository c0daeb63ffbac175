/*
 * Builds the tree of entries, makes each page when its entry is first shown, and takes Apply and
 * OK through the pages made so far. The tree's events and the code that selects an entry itself
 * both end in ShowSelectedPage, which sets m_currentPage, swaps the visible page and makes room
 * for it. m_currentPage is the number of the chosen entry, m_shownPage the object on screen;
 * entries with the same apply step share one object in m_pages. The shared values must be read
 * before the tree is built, because the tree needs the start page and the first page made receives
 * m_shared.
 */
#include "CVxPrefDlg.h"

#include <algorithm>

#include <wx/settings.h>
#include <wx/sizer.h>

#include "GUI/CQzDialogHeader.h"
#include "host/HostApplication.h"
#include "PrefApplyWalk.h"
#include "PrefCabinet.h"
#include "PrefPage.h"
#include "PrefPageTable.h"
#include "PrefWordOptions.h"
#include "ProgramStringIds.h"
#include "Utilities/QzGuard.h"
#include "model/ModuleState.h"
#include "ui/FocusInView.h"
#include "ui/ImageResources.h"

namespace {

constexpr const char* kSource = "CVxPrefDlg";
// The dialogs' 32 x 32 header pictures.
constexpr int kHeaderImages = 792;
constexpr int kHeaderIcon = 3;
// These sizes are in device-independent pixels and go through FromDIP where they are used.
constexpr int kTreeWidth = 200;
constexpr int kPageWidth = 460;
constexpr int kPageHeight = 440;
constexpr int kScrollStep = 10;
// What the page area keeps on a screen too small for the usual size; the page scrolls.
constexpr int kLeastPageWidth = 240;
constexpr int kLeastPageHeight = 160;

// Carries an entry's page number on its tree item. The tree control owns the object and deletes it
// with the item.
class PageNumber : public wxTreeItemData {
public:
    explicit PageNumber(int page) : m_page(page) {}
    int Get() const { return m_page; }

private:
    int m_page;
};

}  // namespace

// m_pageHolder takes m_pageArea as its parent, so the class must go on declaring the area before
// the holder: members are initialised in the order of declaration.
CVxPrefDlg::CVxPrefDlg(wxWindow* parent)
    : CQzDialog(parent, "Preferences", true),
      m_tree(new wxTreeCtrl(ClientArea(), kTreeId, wxDefaultPosition, wxDefaultSize,
                            wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT |
                                wxTR_SINGLE)),
      m_pageArea(new wxScrolledWindow(ClientArea())),
      m_pageHolder(new wxPanel(m_pageArea)),
      m_apply(new wxButton(ClientArea(), kApplyId, "&Apply"))
{
    LayOut();
    m_tree->Bind(wxEVT_TREE_SEL_CHANGING, &CVxPrefDlg::OnSelChanging, this);
    m_tree->Bind(wxEVT_TREE_SEL_CHANGED, &CVxPrefDlg::OnSelChanged, this);
    m_apply->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Apply(); });
    Bind(wxEVT_CHAR_HOOK, &CVxPrefDlg::OnCharHook, this);
}

void CVxPrefDlg::LayOut()
{
    m_tree->SetMinSize(FromDIP(wxSize(kTreeWidth, kPageHeight)));
    // A page larger than the room the screen leaves scrolls; the buttons stay in view.
    m_pageArea->SetMinSize(FromDIP(wxSize(kPageWidth, kPageHeight)));
    m_pageArea->SetScrollRate(FromDIP(kScrollStep), FromDIP(kScrollStep));
    vx::fw::FocusInView::Apply(*m_pageArea);
    m_pageHolder->SetSizer(new wxBoxSizer(wxVERTICAL));
    auto* area = new wxBoxSizer(wxVERTICAL);
    // The holder fills the scrolled area, so the virtual size of the area follows the page shown
    // in the holder.
    area->Add(m_pageHolder, 1, wxEXPAND);
    m_pageArea->SetSizer(area);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(m_tree, 0, wxEXPAND | wxRIGHT, 8);
    body->Add(m_pageArea, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(ClientArea(), wxID_OK, "OK"), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(ClientArea(), wxID_CANCEL, "Cancel"), 0, wxRIGHT, 6);
    buttons->Add(m_apply);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(body, 1, wxEXPAND | wxALL, 10);
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    ClientArea()->SetSizer(column);
}

// Call this before the dialog runs, since the tree picks its first entry from m_currentPage. A
// negative number cast to unsigned becomes huge and is ignored like any other number too high.
void CVxPrefDlg::SetStartPage(unsigned page)
{
    if (page <= PrefPageTable::kHighestPage) m_currentPage = static_cast<int>(page);
}

void CVxPrefDlg::RunModal(int startPage)
{
    CVxPrefDlg dialog(reinterpret_cast<wxWindow*>(TheHostApplication().mainWindow));
    if (startPage != kNoPage) dialog.SetStartPage(static_cast<unsigned>(startPage));
    dialog.DoModal();
}

void CVxPrefDlg::OnInitDialog()
{
    ReadSharedValues();
    AttachHeader();
    BuildTree();
    m_tree->SetFocus();
    // Disabled after BuildTree, so the button starts grey whatever the making of the first page
    // did to it.
    m_apply->Disable();
    LeaveRoomIn(*m_pageArea, FromDIP(wxSize(kLeastPageWidth, kLeastPageHeight)));
    // The tree takes over the least height left to the page area, so it does not hold the dialog
    // taller than the pane beside it.
    m_tree->SetMinSize(wxSize(m_tree->GetMinSize().x, m_pageArea->GetMinSize().y));
}

void CVxPrefDlg::ReadSharedValues()
{
    QZ_LOG_AND_GO_ON(kSource, "CVxPrefDlg::OnInitDialog", [this] {
        const PrefCabinet prefs(PrefPage::kPreferences);
        m_shared.defaultUnits = prefs.GetInt("kPrefGeneralDefaultUnits", kQzUnitInch);
        m_shared.snapToGrid = prefs.GetBool("kPrefGridSnapTo", false);
        m_shared.typeTextAlignmentTool = prefs.GetBool("kPrefGeneralUseTypeTextAlignmentTool", true);
        m_shared.wordLayout = PrefWordOptions::Cabinet().GetInt(PrefWordOptions::kLayoutKey, 0);
        // The last used page counts only when SetStartPage gave none.
        if (m_currentPage == kNoPage)
            m_currentPage = prefs.GetInt(PrefApplyWalk::kLastUsedKey, PrefPageTable::kGeneralPage);
    });
    // Catches a read that ended early as well as a stored -1, which equals kNoPage.
    if (m_currentPage == kNoPage) m_currentPage = PrefPageTable::kGeneralPage;
}

void CVxPrefDlg::AttachHeader()
{
    if (!CQzDialogHeader::IsTurnedOn()) return;
    m_header = new CQzDialogHeader;
    m_header->AttachToDialog(this);
    m_header->MoveDialogControls(this);
    m_header->SetTitle(vx::fw::ModuleState::String(ProgramStringIds::kPreferencesHeaderTitle));
    m_header->SetDescription(vx::fw::ModuleState::String(ProgramStringIds::kPreferencesHeaderDescription));
    m_header->SetIcon(vx::fw::ImageResources::StripCell(kHeaderImages, kHeaderIcon));
}

// A parent must stand before its children in the table and be offered whenever they are, because
// items[] yields an invalid id for a page not yet added. A parent of 0 means the top level.
void CVxPrefDlg::BuildTree()
{
    const wxTreeItemId root = m_tree->AddRoot(wxEmptyString);
    std::map<int, wxTreeItemId> items;
    wxTreeItemId start;
    for (const PrefPageEntry& entry : PrefPageTable::Entries()) {
        if (entry.offered && !entry.offered()) continue;
        const wxTreeItemId parent = entry.parent ? items[entry.parent] : root;
        const wxTreeItemId item = m_tree->AppendItem(parent, vx::fw::ModuleState::String(entry.labelId), -1, -1,
                                                     new PageNumber(entry.page));
        items[entry.page] = item;
        if (entry.page == m_currentPage) start = item;
    }
    // Sorting moves the items but keeps their ids, so start still names the same entry afterwards.
    SortTree(root);
    m_tree->ExpandAll();
    // Every label whole, beside the scroll bar with which the entries scroll down.
    const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_tree);
    const wxSize least = FromDIP(wxSize(kTreeWidth, kPageHeight));
    // With a best width of 230 pixels, a least width of 200 and a bar of 17, the tree asks for
    // 247.
    m_tree->SetMinSize(wxSize(std::max(m_tree->GetBestSize().x, least.x) + scrollBar, least.y));
    if (start.IsOk()) {
        m_tree->SelectItem(start);
        // SelectItem may already have come here through OnSelChanged; the repeat is harmless, as
        // ShowSelectedPage returns when the page is already shown.
        ShowSelectedPage();
    }
}

void CVxPrefDlg::SortTree(const wxTreeItemId& parent)
{
    // The two kinds of comparison keep their order: image files, then text documents.
    if (PageOf(parent) != kComparePage) m_tree->SortChildren(parent);
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_tree->GetFirstChild(parent, cookie); child.IsOk();
         child = m_tree->GetNextChild(parent, cookie))
        if (m_tree->HasChildren(child)) SortTree(child);
}

// Lists the entries depth first, each parent before its children, as the expanded tree shows them.
// The hidden root is left out.
std::vector<wxTreeItemId> CVxPrefDlg::ItemsInOrder() const
{
    std::vector<wxTreeItemId> items;
    CollectItems(m_tree->GetRootItem(), items);
    return items;
}

void CVxPrefDlg::CollectItems(const wxTreeItemId& parent, std::vector<wxTreeItemId>& items) const
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_tree->GetFirstChild(parent, cookie); child.IsOk();
         child = m_tree->GetNextChild(parent, cookie)) {
        items.push_back(child);
        CollectItems(child, items);
    }
}

// The cast holds because BuildTree attaches nothing but PageNumber objects. The root has no data
// and gives kNoPage.
int CVxPrefDlg::PageOf(const wxTreeItemId& item) const
{
    const auto* data = item.IsOk() ? static_cast<PageNumber*>(m_tree->GetItemData(item)) : nullptr;
    return data ? data->Get() : kNoPage;
}

PrefPage* CVxPrefDlg::GetPage(int page) const
{
    const PrefPageEntry* entry = PrefPageTable::Find(page);
    if (!entry) return nullptr;
    const auto found = m_pages.find(entry->applyStep);
    return found == m_pages.end() ? nullptr : found->second;
}

// When OnSelChanging vetoes the change, the selection stays where it was, and ShowSelectedPage
// finds the old page still in place.
bool CVxPrefDlg::SelectPage(int page)
{
    for (const wxTreeItemId& item : ItemsInOrder())
        if (PageOf(item) == page) {
            m_tree->SelectItem(item);
            ShowSelectedPage();
            // A page that refuses to be left keeps its entry.
            return m_tree->GetSelection() == item;
        }
    return false;
}

void CVxPrefDlg::ShowSelectedPage()
{
    const wxTreeItemId item = m_tree->GetSelection();
    m_currentPage = PageOf(item);
    const PrefPageEntry* entry = PrefPageTable::Find(m_currentPage);
    PrefPage* page = entry ? GetPage(m_currentPage) : nullptr;
    if (entry && !page) page = MakePage(*entry, m_tree->GetItemText(item));
    // m_currentPage is already updated here, so it follows the entry even when two entries share
    // one page object.
    if (page == m_shownPage) return;
    // The old page is hidden before the layout because a sizer skips hidden windows; the new page
    // then gets the whole holder.
    if (m_shownPage) m_shownPage->Hide();
    m_shownPage = page;
    if (page) page->Show();
    m_pageHolder->Layout();
    if (page) LeaveRoomAcross(*page);
    GrowToFit();
    ShowWholePage();
    m_tree->EnsureVisible(item);
    m_tree->SetFocus();
}

void CVxPrefDlg::LeaveRoomAcross(const PrefPage& page)
{
    // Made as small as it goes, the dialog keeps the page whole from left to right, beside the
    // vertical scroll bar a page taller than the pane brings (one that takes room of its own
    // where the theme's scroll bars are not drawn over the content), as far as the screen allows.
    const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_pageArea);
    wxSize least = m_pageArea->GetMinSize();
    // The width only widens at this step: a page of 430 with a bar of 15 leaves a least width of
    // 460 alone, one of 520 raises it to 535.
    least.x = std::max(least.x, page.GetBestSize().x + scrollBar);
    m_pageArea->SetMinSize(least);
    LeaveRoomIn(*m_pageArea, FromDIP(wxSize(kLeastPageWidth, kLeastPageHeight)));
    // Shown already, the least size it took at its showing widens with the page.
    const wxSize shown = GetMinClientSize();
    if (shown.x > 0) SetMinClientSize(wxSize(std::max(shown.x, GetSizer()->ComputeFittingClientSize(this).x), shown.y));
}

void CVxPrefDlg::OnDialogShown()
{
    ShowWholePage();
    // The tree has its height now: the page's entry is scrolled into it.
    if (const wxTreeItemId item = m_tree->GetSelection(); item.IsOk()) m_tree->EnsureVisible(item);
}

// FitInside must come first, as it renews the virtual size from the sizer. A virtual size of 460 x
// 700 in a client area of 460 x 440 then asks for 0 x 260 more.
void CVxPrefDlg::ShowWholePage()
{
    m_pageArea->FitInside();
    GrowWithinWorkArea(m_pageArea->GetVirtualSize() - m_pageArea->GetClientSize());
    Layout();
}

// The page is a child of m_pageHolder, which destroys it; m_pages keeps plain pointers. The
// enabler is set before InitPage so that it is there for the controls made in it, and the page
// enters m_pages only after InitPage has returned.
PrefPage* CVxPrefDlg::MakePage(const PrefPageEntry& entry, const wxString& label)
{
    PrefPage* page = entry.make(m_pageHolder, m_shared);
    page->Hide();
    page->SetLabel(label);
    page->SetApplyEnabler([this] { m_apply->Enable(); });
    page->InitPage();
    m_pageHolder->GetSizer()->Add(page, 1, wxEXPAND);
    m_pages[entry.applyStep] = page;
    return page;
}

std::vector<PrefApplicable*> CVxPrefDlg::PagesInApplyOrder() const
{
    std::vector<PrefApplicable*> pages;
    // The map runs in ascending key order, so pages made as steps 7 and then 2 are applied as 2
    // and then 7.
    for (const auto& [step, page] : m_pages) pages.push_back(page);
    return pages;
}

bool CVxPrefDlg::Apply()
{
    // A press on OK or Apply took the focus from a field that is checked as it is left.
    if (PrefPage* shown = CurrentPageObject(); shown && !shown->CheckLeftField()) return false;
    // All pages are checked before the walk starts, so a refusal here stops Apply before
    // PrefApplyWalk has run for any page.
    for (const auto& [step, page] : m_pages)
        if (!page->PreCheck()) {
            ShowRefusingPage(page);
            return false;
        }
    PrefApplicable* refused = nullptr;
    const bool walked = QZ_GUARDED(kSource, "CVxPrefDlg::OnApply", [&] {
        refused = PrefApplyWalk::Run(PagesInApplyOrder(), PrefCabinet(PrefPage::kPreferences).Get(), m_currentPage);
    });
    // A walk cut short by an error leaves Apply enabled and the dialog open, with no page singled
    // out.
    if (!walked) return false;
    if (refused) {
        ShowRefusingPage(refused);
        return false;
    }
    m_apply->Disable();
    return true;
}

// Finds the entry through the page object. Where several entries share it, the first one the tree
// can select is taken; an entry that is not offered makes SelectPage return false and the search
// goes on.
void CVxPrefDlg::ShowRefusingPage(const PrefApplicable* refused)
{
    if (refused == CurrentPageObject()) return;
    for (const PrefPageEntry& entry : PrefPageTable::Entries())
        if (GetPage(entry.page) == refused && SelectPage(entry.page)) return;
}

void CVxPrefDlg::OnOK()
{
    if (Apply()) CQzDialog::OnOK();
}

// Runs while m_currentPage still names the page being left. At the first selection that page has
// no object yet, so there is nothing to ask. Only PreCheck can veto the change; CheckOnLeaving
// runs once leaving is settled.
void CVxPrefDlg::OnSelChanging(wxTreeEvent& event)
{
    PrefPage* page = CurrentPageObject();
    if (!page || page != m_shownPage) return;
    if (page->PreCheck())
        page->CheckOnLeaving();
    else
        event.Veto();
}

void CVxPrefDlg::OnSelChanged(wxTreeEvent&)
{
    ShowSelectedPage();
}

// The hook sees keys before the focused control does. A key handled here is not skipped and goes
// no further.
void CVxPrefDlg::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_TAB && event.ControlDown()) {
        SelectNeighbour(!event.ShiftDown());
        return;
    }
    // Enter is the dialog's OK anywhere but on the dialog's own buttons and on the buttons of a
    // page that lets its buttons take it; inside the shown page, the page may hold it back.
    wxWindow* focus = FindFocus();
    PrefPage* page = CurrentPageObject();
    const bool inPage = focus && m_pageHolder->IsDescendant(focus);
    const bool button = dynamic_cast<wxButton*>(focus) != nullptr;
    // With the focus on Cancel this is true, so Enter is passed on and presses Cancel instead of
    // OK.
    const bool buttonTakesEnter = button && (!inPage || (page && page->ButtonsTakeEnter()));
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !buttonTakesEnter) {
        // ReadyForOk is asked only when the focus is inside the page; Enter in the tree goes
        // straight to OnOK.
        if (!page || !inPage || page->ReadyForOk()) OnOK();
        return;
    }
    event.Skip();
}

void CVxPrefDlg::SelectNeighbour(bool forward)
{
    const std::vector<wxTreeItemId> items = ItemsInOrder();
    if (items.empty()) return;
    const auto at = std::find(items.begin(), items.end(), m_tree->GetSelection());
    size_t index = at == items.end() ? 0 : static_cast<size_t>(at - items.begin());
    // Wraps at both ends: of 5 entries, forward from 4 gives 0 and back from 0 gives (0 + 5 - 1) %
    // 5 = 4. Adding the size first keeps the unsigned index from going below zero.
    index = forward ? (index + 1) % items.size() : (index + items.size() - 1) % items.size();
    m_tree->SelectItem(items[index]);
    ShowSelectedPage();
}
