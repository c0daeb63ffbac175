#include "ui/DocumentGroupArea.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <wx/dcclient.h>
#include <wx/sizer.h>

#include "ui/DocumentFrame.h"
#include "ui/DocumentTabArt.h"
#include "ui/DocumentView.h"
#include "ui/GroupDivider.h"
#include "ui/KeysStayOnTop.h"
#include "ui/VisualTheme.h"

namespace vx::fw {

namespace {

constexpr long GroupStyle = wxAUI_NB_TOP | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS |
                            wxAUI_NB_CLOSE_ON_ACTIVE_TAB | wxAUI_NB_WINDOWLIST_BUTTON;
// The room of a lone group; a new group takes half of the room of the group it comes from.
constexpr int kWholeShare = 1000;
// A dragged divider leaves each group at least this much of its tab row.
constexpr int kLeastGroupSize = 80;

}  // namespace

DocumentGroupArea::DocumentGroupArea(wxWindow* parent)
    : wxPanel(parent, wxID_ANY), m_emptyArea(new wxWindow(this, wxID_ANY))
{
    SetSizer(new wxBoxSizer(wxHORIZONTAL));
    AddGroup(0);
    // Last in the sizer, so group positions stay sizer positions.
    m_emptyArea->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_emptyArea->Bind(wxEVT_PAINT, &DocumentGroupArea::OnPaintEmptyArea, this);
    GetSizer()->Add(m_emptyArea, 1, wxEXPAND);
    ShowEmptyArea(true);
    Bind(wxEVT_CHILD_FOCUS, &DocumentGroupArea::OnChildFocus, this);
}

void DocumentGroupArea::ShowEmptyArea(bool show)
{
    m_emptyArea->Show(show);
    m_groups.front()->Show(!show);
    Layout();
}

wxAuiNotebook* DocumentGroupArea::AddGroup(int position)
{
    auto* group = new wxAuiNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, GroupStyle);
    group->SetArtProvider(new DocumentTabArt);
    group->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &DocumentGroupArea::OnPageChanged, this);
    group->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &DocumentGroupArea::OnPageClose, this);
    group->Bind(wxEVT_AUINOTEBOOK_TAB_RIGHT_UP, &DocumentGroupArea::OnTabRightUp, this);
    group->Bind(wxEVT_AUINOTEBOOK_TAB_MIDDLE_UP, &DocumentGroupArea::OnTabMiddleUp, this);
    group->Bind(wxEVT_AUINOTEBOOK_DRAG_DONE, &DocumentGroupArea::OnTabDragDone, this);
    if (!m_tabsShown) group->SetTabCtrlHeight(0);
    // Groups share the area by their shares alone. Left to its best size, a group would claim the
    // size of the largest page it has shown, and a new group beside it would get next to nothing.
    group->SetMinSize(wxSize(0, 0));
    int share = kWholeShare;
    if (!m_groups.empty()) {
        // In the sizer each group after the first has its divider before it.
        wxSizerItem* from = GetSizer()->GetItem(m_groups[position > 0 ? position - 1 : 0]);
        share = std::max(1, from->GetProportion() / 2);
        from->SetProportion(std::max(1, from->GetProportion() - share));
        auto* divider = new GroupDivider(this, m_arrangement, [this](GroupDivider& moved, int edge) { MoveDivider(moved, edge); });
        GetSizer()->Insert(std::max(2 * position - 1, 0), divider, 0, wxEXPAND);
    }
    m_groups.insert(m_groups.begin() + position, group);
    GetSizer()->Insert(2 * position, group, share, wxEXPAND);
    Layout();
    return group;
}

void DocumentGroupArea::MoveDivider(GroupDivider& divider, int edge)
{
    const auto at = std::find(m_groups.begin(), m_groups.end(), GetSizer()->GetItem(SizerIndexOf(divider) - 1)->GetWindow());
    wxAuiNotebook* before = *at;
    wxAuiNotebook* after = *std::next(at);
    const int start = divider.Along(before->GetPosition());
    const int room = divider.Along(after->GetPosition() + after->GetSize()) - start - divider.Along(divider.GetSize());
    const int least = std::min(FromDIP(kLeastGroupSize), room / 2);
    const int first = std::clamp(edge - start, least, room - least);
    // Every group's share becomes its size, so that the groups keep their proportions when the
    // area changes size.
    for (wxAuiNotebook* group : m_groups) GetSizer()->GetItem(group)->SetProportion(std::max(1, divider.Along(group->GetSize())));
    GetSizer()->GetItem(before)->SetProportion(std::max(1, first));
    GetSizer()->GetItem(after)->SetProportion(std::max(1, room - first));
    Layout();
}

size_t DocumentGroupArea::SizerIndexOf(const wxWindow& window) const
{
    size_t index = 0;
    for (wxSizerItem* item : GetSizer()->GetChildren()) {
        if (item->GetWindow() == &window) break;
        ++index;
    }
    return index;
}

void DocumentGroupArea::ShowTabs(bool show)
{
    m_tabsShown = show;
    for (wxAuiNotebook* group : m_groups) {
        // A height of -1 gives the tabs back their own height.
        group->SetTabCtrlHeight(show ? -1 : 0);
        // A row given no height still shows where it last stood: hidden, it is gone.
        for (wxAuiTabCtrl* row : TabRows(group)) row->Show(show);
        ShowPageBorders(group, show);
    }
    Layout();
}

void DocumentGroupArea::ShowPageBorders(wxAuiNotebook* group, bool show)
{
    wxAuiManager* manager = wxAuiManager::GetManager(group);
    if (!manager) return;
    wxAuiPaneInfoArray& panes = manager->GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i) panes.Item(i).PaneBorder(show);
    manager->Update();
}

void DocumentGroupArea::AddFrame(DocumentFrame* frame, bool activate)
{
    wxAuiNotebook* group = GroupNotebook(m_active);
    if (!group) group = m_groups.empty() ? AddGroup(0) : m_groups.front();
    if (frame->GetParent() != group) frame->Reparent(group);
    const KeysStayOnTop keys(*this);
    group->AddPage(frame, frame->GetDocument().Title(), activate);
    WatchTabRow(group);
    if (m_emptyArea->IsShown()) ShowEmptyArea(false);
    if (activate || !m_active) SetActive(frame);
}

void DocumentGroupArea::RemoveFrame(DocumentFrame* frame)
{
    wxAuiNotebook* group = GroupNotebook(frame);
    if (!group) return;
    const bool hadFocus = HoldsFocus();
    // The front frame is told it goes to the back while it still stands.
    if (frame == m_active) SetActive(nullptr);
    group->DeletePage(group->GetPageIndex(frame));
    ForgetTabToolTips(group);
    DropEmptyGroups();
    if (!m_active) {
        std::vector<DocumentFrame*> rest = Frames();
        wxAuiNotebook* shown = GroupNotebook(rest.empty() ? nullptr : rest.front());
        SetActive(shown ? static_cast<DocumentFrame*>(shown->GetCurrentPage()) : nullptr);
    }
    if (Frames().empty()) ShowEmptyArea(true);
    // The closed view may have held the keyboard focus; left to itself it lands nowhere and
    // the shortcuts stop working.
    if (hadFocus) FocusActive();
}

bool DocumentGroupArea::HoldsFocus() const
{
    wxWindow* focus = wxWindow::FindFocus();
    if (!focus) return true;
    for (wxWindow* w = focus; w; w = w->GetParent())
        if (w == this) return true;
    return false;
}

void DocumentGroupArea::FocusActive()
{
    if (!m_active) m_emptyArea->SetFocus();
    else if (DocumentView* view = m_active->GetView()) view->SetFocus();
    else m_active->SetFocus();
}

void DocumentGroupArea::Activate(DocumentFrame* frame)
{
    wxAuiNotebook* group = GroupNotebook(frame);
    if (!group) return;
    const KeysStayOnTop keys(*this);
    group->SetSelection(group->GetPageIndex(frame));
    SetActive(frame);
}

void DocumentGroupArea::SetTabTitle(DocumentFrame* frame, const wxString& title, const wxString& place)
{
    wxAuiNotebook* group = GroupNotebook(frame);
    if (!group) return;
    group->SetPageText(group->GetPageIndex(frame), title);
    group->SetPageToolTip(group->GetPageIndex(frame), place);
}

std::vector<DocumentFrame*> DocumentGroupArea::Frames() const
{
    std::vector<DocumentFrame*> all;
    for (int g = 0; g < GroupCount(); ++g)
        for (DocumentFrame* frame : FramesIn(g)) all.push_back(frame);
    return all;
}

std::vector<DocumentFrame*> DocumentGroupArea::FramesIn(int group) const
{
    std::vector<DocumentFrame*> frames;
    wxAuiNotebook* notebook = m_groups.at(group);
    for (size_t i = 0; i < notebook->GetPageCount(); ++i)
        frames.push_back(static_cast<DocumentFrame*>(notebook->GetPage(i)));
    return frames;
}

int DocumentGroupArea::GroupOf(const DocumentFrame* frame) const
{
    auto it = std::find(m_groups.begin(), m_groups.end(), GroupNotebook(frame));
    return it == m_groups.end() ? -1 : static_cast<int>(it - m_groups.begin());
}

wxAuiNotebook* DocumentGroupArea::GroupNotebook(const DocumentFrame* frame) const
{
    if (!frame) return nullptr;
    for (wxAuiNotebook* group : m_groups)
        if (group->GetPageIndex(const_cast<DocumentFrame*>(frame)) != wxNOT_FOUND) return group;
    return nullptr;
}

void DocumentGroupArea::Place(DocumentFrame* frame, wxAuiNotebook* group)
{
    wxAuiNotebook* from = GroupNotebook(frame);
    if (from == group) return;
    const size_t index = from->GetPageIndex(frame);
    const wxString title = from->GetPageText(index);
    const wxString place = from->GetPageToolTip(index);
    from->RemovePage(index);
    frame->Reparent(group);
    group->AddPage(frame, title, true);
    group->SetPageToolTip(group->GetPageIndex(frame), place);
    WatchTabRow(group);
    ForgetTabToolTips(from);
    ForgetTabToolTips(group);
    frame->Show();
}

void DocumentGroupArea::ForgetTabToolTips(wxAuiNotebook* group)
{
    // A row takes the tooltip of the tab under the pointer when the pointer moves: tabs that moved
    // under a still pointer would leave it naming a file that is no longer there.
    for (wxAuiTabCtrl* row : TabRows(group)) row->UnsetToolTip();
}

std::vector<wxAuiTabCtrl*> DocumentGroupArea::TabRows(wxAuiNotebook* group)
{
    std::vector<wxAuiTabCtrl*> rows;
    for (wxWindow* child : group->GetChildren())
        if (auto* row = dynamic_cast<wxAuiTabCtrl*>(child)) rows.push_back(row);
    return rows;
}

void DocumentGroupArea::DropEmptyGroups()
{
    for (size_t g = m_groups.size(); g-- > 0 && m_groups.size() > 1;) {
        if (m_groups[g]->GetPageCount() != 0) continue;
        // The room and the divider go to the neighbour before it, the first group's to the one after.
        const size_t index = SizerIndexOf(*m_groups[g]);
        const bool first = g == 0;
        wxSizerItem* neighbour = GetSizer()->GetItem(first ? index + 2 : index - 2);
        neighbour->SetProportion(neighbour->GetProportion() + GetSizer()->GetItem(index)->GetProportion());
        GetSizer()->GetItem(first ? index + 1 : index - 1)->GetWindow()->Destroy();
        m_groups[g]->Destroy();
        m_groups.erase(m_groups.begin() + g);
    }
    Layout();
}

bool DocumentGroupArea::NewGroup(int arrangement)
{
    wxAuiNotebook* from = GroupNotebook(m_active);
    if (!from || from->GetPageCount() < 2) return false;
    if (GroupCount() > 1 && arrangement != m_arrangement) return false;
    m_arrangement = arrangement;
    static_cast<wxBoxSizer*>(GetSizer())->SetOrientation(arrangement);
    DocumentFrame* frame = m_active;
    Place(frame, AddGroup(GroupOf(frame) + 1));
    Layout();
    SetActive(frame);
    return true;
}

bool DocumentGroupArea::MoveActiveBy(int step)
{
    int target = GroupOf(m_active) + step;
    if (!m_active || target < 0 || target >= GroupCount()) return false;
    return MoveToGroup(m_active, target);
}

bool DocumentGroupArea::MoveToGroup(DocumentFrame* frame, int group)
{
    if (GroupOf(frame) < 0 || group < 0 || group >= GroupCount()) return false;
    Place(frame, m_groups[group]);
    DropEmptyGroups();
    SetActive(frame);
    return true;
}

void DocumentGroupArea::CollectAll()
{
    for (DocumentFrame* frame : Frames()) Place(frame, m_groups.front());
    DropEmptyGroups();
    if (m_active) Activate(m_active);
}

std::vector<DocumentFrame*> DocumentGroupArea::FramesInTabOrder() const
{
    std::vector<DocumentFrame*> frames;
    for (wxAuiNotebook* group : m_groups)
        for (wxAuiTabCtrl* row : TabRows(group))
            for (size_t i = 0; i < row->GetPageCount(); ++i)
                if (auto* frame = dynamic_cast<DocumentFrame*>(row->GetPage(i).window)) frames.push_back(frame);
    return frames;
}

bool DocumentGroupArea::ActivateByTabs(int step)
{
    const std::vector<DocumentFrame*> frames = FramesInTabOrder();
    const auto at = std::find(frames.begin(), frames.end(), m_active);
    if (frames.size() < 2 || at == frames.end()) return false;
    const auto count = static_cast<std::ptrdiff_t>(frames.size());
    const std::ptrdiff_t next = ((at - frames.begin() + step) % count + count) % count;
    Activate(frames[static_cast<size_t>(next)]);
    FocusActive();
    return true;
}

void DocumentGroupArea::SetActive(DocumentFrame* frame)
{
    if (frame == m_active) return;
    DocumentFrame* previous = m_active;
    m_active = frame;
    if (m_onActivate) m_onActivate(previous, frame);
}

void DocumentGroupArea::OnPageChanged(wxAuiNotebookEvent& event)
{
    auto* group = static_cast<wxAuiNotebook*>(event.GetEventObject());
    if (event.GetSelection() >= 0) SetActive(static_cast<DocumentFrame*>(group->GetPage(event.GetSelection())));
}

void DocumentGroupArea::OnPageClose(wxAuiNotebookEvent& event)
{
    auto* group = static_cast<wxAuiNotebook*>(event.GetEventObject());
    event.Veto();
    RequestClose(static_cast<DocumentFrame*>(group->GetPage(event.GetSelection())));
}

void DocumentGroupArea::RequestClose(DocumentFrame* frame)
{
    if (m_onCloseRequest)
        CallAfter([this, frame] {
            if (GroupOf(frame) >= 0) m_onCloseRequest(frame);
        });
}

void DocumentGroupArea::WatchTabRow(wxAuiNotebook* group)
{
    // The notebook makes its row with its first page, and again after it lost its last.
    for (wxAuiTabCtrl* row : TabRows(group)) {
        row->Show(m_tabsShown);
        // The second press of a quick pair comes as a double click only.
        for (const auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK}) {
            row->Unbind(type, &DocumentGroupArea::OnTabRowLeftDown, this);
            row->Bind(type, &DocumentGroupArea::OnTabRowLeftDown, this);
        }
        row->Unbind(wxEVT_LEFT_UP, &DocumentGroupArea::OnTabRowLeftUp, this);
        row->Bind(wxEVT_LEFT_UP, &DocumentGroupArea::OnTabRowLeftUp, this);
    }
}

DocumentFrame* DocumentGroupArea::CloseButtonFrame(wxAuiTabCtrl& row, const wxPoint& point)
{
    wxAuiTabContainerButton* button = nullptr;
    wxWindow* page = nullptr;
    if (!row.ButtonHitTest(point.x, point.y, &button) || button->id != wxAUI_BUTTON_CLOSE) return nullptr;
    if (!row.TabHitTest(point.x, point.y, &page)) return nullptr;
    return dynamic_cast<DocumentFrame*>(page);
}

void DocumentGroupArea::OnTabRowLeftDown(wxMouseEvent& event)
{
    auto* row = static_cast<wxAuiTabCtrl*>(event.GetEventObject());
    m_closeRow = row;
    // The row itself arms a close button only while it saw the pointer move onto it, and a window
    // manager's crossing or focus change in between makes it forget: press and release decide here.
    m_closePressed = CloseButtonFrame(*row, event.GetPosition());
    if (m_closePressed) return;
    event.Skip();
    wxWindow* page = nullptr;
    if (!row->TabHitTest(event.GetX(), event.GetY(), &page)) return;
    // The selected tab of another group changes no page when clicked, yet its document becomes
    // the active one, as after a click on its page.
    auto* frame = dynamic_cast<DocumentFrame*>(page);
    CallAfter([this, frame] {
        if (GroupOf(frame) < 0 || frame == m_active) return;
        SetActive(frame);
        FocusActive();
    });
}

void DocumentGroupArea::OnTabRowLeftUp(wxMouseEvent& event)
{
    event.Skip();
    auto* row = static_cast<wxAuiTabCtrl*>(event.GetEventObject());
    DocumentFrame* pressed = std::exchange(m_closePressed, nullptr);
    if (pressed && row == m_closeRow && CloseButtonFrame(*row, event.GetPosition()) == pressed) RequestClose(pressed);
}

void DocumentGroupArea::OnTabRightUp(wxAuiNotebookEvent& event)
{
    // The tab row sends the click first with its own index; the notebook sends it again with
    // the page's.
    auto* group = dynamic_cast<wxAuiNotebook*>(event.GetEventObject());
    if (!group) {
        event.Skip();
        return;
    }
    if (!m_onTabMenu || event.GetSelection() < 0) return;
    m_onTabMenu(static_cast<DocumentFrame*>(group->GetPage(event.GetSelection())), wxGetMousePosition());
}

void DocumentGroupArea::OnTabMiddleUp(wxAuiNotebookEvent& event)
{
    // As with the right button, the row's own event comes first and is passed on.
    auto* group = dynamic_cast<wxAuiNotebook*>(event.GetEventObject());
    if (!group) {
        event.Skip();
        return;
    }
    if (event.GetSelection() >= 0) RequestClose(static_cast<DocumentFrame*>(group->GetPage(event.GetSelection())));
}

void DocumentGroupArea::OnTabDragDone(wxAuiNotebookEvent& event)
{
    event.Skip();
    auto* group = dynamic_cast<wxAuiNotebook*>(event.GetEventObject());
    if (!group || !m_onTabDrop) return;
    const wxPoint pointer = wxGetMousePosition();
    wxRect tabRow = group->GetScreenRect();
    tabRow.height = group->GetTabCtrlHeight();
    // A drop within the tab row only reordered the tabs.
    if (tabRow.Contains(pointer) || !GetScreenRect().Contains(pointer)) return;
    auto* frame = dynamic_cast<DocumentFrame*>(group->GetCurrentPage());
    // The menu waits until the toolkit has finished the drag.
    CallAfter([this, frame, pointer] {
        if (GroupOf(frame) >= 0) m_onTabDrop(frame, pointer);
    });
}

void DocumentGroupArea::OnPaintEmptyArea(wxPaintEvent&)
{
    wxPaintDC dc(m_emptyArea);
    VisualTheme::Current().FillEmptyArea(dc, m_emptyArea->GetClientRect());
}

void DocumentGroupArea::OnChildFocus(wxChildFocusEvent& event)
{
    event.Skip();
    for (wxWindow* w = event.GetWindow(); w && w != this; w = w->GetParent()) {
        if (auto* frame = dynamic_cast<DocumentFrame*>(w)) {
            if (GroupOf(frame) >= 0) SetActive(frame);
            return;
        }
    }
}

}  // namespace vx::fw
