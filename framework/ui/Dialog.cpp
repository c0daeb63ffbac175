/*
 * Runs a dialog from first layout to its end. Show prepares the window before it becomes visible:
 * the first time it runs OnInitDialog, moves a trailing button row out of the scrolling client
 * area and sizes the window. Input then goes through OnOK or OnCancel to EndDialog, which stores
 * the result, reports the ending and closes, destroys or hides the window. The flags m_initPending
 * and m_endReported belong to one run, and DoModal sets both afresh before it shows the dialog.
 */
#include "ui/Dialog.h"

#include <algorithm>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/EventGuard.h"
#include "ui/DialogClientArea.h"
#include "ui/FocusInView.h"
#include "ui/LinkButton.h"
#include "ui/WorkAreaLimit.h"

namespace vx::fw {

namespace {

constexpr int kScrollStep = 10;

void CollectWindows(const wxSizerItem& item, std::vector<wxWindow*>& windows)
{
    if (wxWindow* window = item.GetWindow()) windows.push_back(window);
    if (const wxSizer* sizer = item.GetSizer())
        for (const wxSizerItem* child : sizer->GetChildren()) CollectWindows(*child, windows);
}

// A row of buttons, perhaps with a check box or a note beside them, and nothing that needs room.
bool IsButtonRow(const std::vector<wxWindow*>& windows)
{
    // Hidden buttons are tolerated but do not count: a row whose buttons are all hidden, or an
    // empty one, gives false.
    bool button = false;
    for (const wxWindow* window : windows) {
        if (dynamic_cast<const wxButton*>(window)) {
            button = button || window->IsShown();
            continue;
        }
        if (!dynamic_cast<const wxCheckBox*>(window) && !dynamic_cast<const wxStaticText*>(window) &&
            !dynamic_cast<const wxStaticLine*>(window))
            return false;
    }
    return button;
}

// Searches depth first in child order, trying a window itself before its children. Hidden or
// disabled windows are passed over with everything inside them, and top-level children are skipped
// because they are windows of their own.
wxWindow* FirstFocusable(wxWindow& parent)
{
    for (wxWindow* child : parent.GetChildren()) {
        if (child->IsTopLevel() || !child->IsShown() || !child->IsEnabled()) continue;
        if (child->AcceptsFocus()) return child;
        if (wxWindow* inner = FirstFocusable(*child)) return inner;
    }
    return nullptr;
}

Dialog::Ending EndingOf(int result)
{
    if (result == Dialog::IdOk) return Dialog::Ending::Ok;
    return result == Dialog::IdCancel ? Dialog::Ending::Cancel : Dialog::Ending::Other;
}

}  // namespace

Dialog::Dialog(wxWindow* parent, const wxString& title, bool fitToWorkArea, long style)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, style),
      m_client(new DialogClientArea(this)),
      m_focus(*this, [this] { m_client->SetFocus(); }),
      m_fitToWorkArea(fitToWorkArea)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_client, 1, wxEXPAND);
    SetSizer(sizer);
    Bind(wxEVT_BUTTON, &Dialog::OnButton, this);
    Bind(wxEVT_CHAR_HOOK, &Dialog::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &Dialog::OnCloseBox, this);
    Bind(wxEVT_SHOW, &Dialog::OnShow, this);
    Bind(wxEVT_SIZE, &Dialog::OnSize, this);
    Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent& event) {
        event.Skip();
        m_focus.Note(event);
    });
    FocusInView::Apply(*m_client);
    // Placed or sized by the window manager, a dialog made to fit stays on the work area.
    if (fitToWorkArea) WorkAreaLimit::Apply(*this);
}

int Dialog::DoModal()
{
    m_modeless = false;
    m_endReported = false;
    // Makes PrepareShowing run OnInitDialog again when ShowModal shows a dialog that was laid out
    // in an earlier run.
    m_initPending = true;
    return ShowModal();
}

void Dialog::ShowModeless()
{
    m_modeless = true;
    m_endReported = false;
    Show();
}

bool Dialog::Enable(bool enable)
{
    const bool changed = wxDialog::Enable(enable);
    if (changed && enable) m_focus.Check();
    return changed;
}

void Dialog::EndDialog(int result)
{
    m_result = result;
    // Reported before the window closes. For a modeless dialog, Destroy below reports Destroyed,
    // and that is dropped because the real ending has already been recorded.
    ReportEnd(EndingOf(result));
    if (IsModal())
        EndModal(result);
    else if (m_modeless)
        Destroy();
    else
        Hide();
}

void Dialog::OnOK()
{
    // A failed validation or transfer leaves the dialog open with nothing reported.
    if (Validate() && TransferDataFromWindow()) EndDialog(IdOk);
}

wxRect Dialog::WorkArea() const
{
    return WorkAreaLimit::WorkAreaOf(*this);
}

void Dialog::FitToWorkArea()
{
    const wxRect work = WorkArea();
    // The window may already be clipped to the screen: compare what the content asks for.
    wxSize size(GetSize().x, std::max(GetSize().y, GetBestSize().y));
    if (size.y > work.height) {
        m_client->SetScrollRate(0, 10);
        // Drops the minimum height, keeping the width, so that the sizer can make the client area
        // shorter than its content.
        m_client->SetMinSize(wxSize(m_client->GetMinSize().x, -1));
        SetSize(size.x, work.height);
        m_client->FitInside();
    }
    wxSize now = GetSize();
    // Centres with the size the window really has. On a work area starting at 0 and 1920 wide, a
    // window 800 wide goes to x = 560.
    Move(work.x + (work.width - now.x) / 2, work.y + (work.height - now.y) / 2);
}

void Dialog::GrowToFit()
{
    // Forgets the cached best size, which would not count controls that have just appeared.
    m_client->InvalidateBestSize();
    wxSize size = GetSize();
    const wxSize needed = GetSizer()->ComputeFittingWindowSize(this);
    if (needed.x > size.x || needed.y > size.y) {
        // Takes the larger value in each direction: 400 by 300 with a need of 350 by 380 becomes
        // 400 by 380.
        size.IncTo(needed);
        SetSize(size);
        if (m_fitToWorkArea && IsShown()) FitToWorkArea();
    }
    Layout();
}

void Dialog::GrowWithinWorkArea(const wxSize& extra)
{
    const wxRect work = WorkArea();
    wxRect rect = GetRect();
    // The inner minimum caps growth at the work area and the outer maximum prevents shrinking. On
    // a work area 1000 wide, a width of 900 with 200 extra becomes 1000, while a width of 1200
    // stays 1200 here.
    rect.width = std::max(rect.width, std::min(rect.width + extra.x, work.width));
    rect.height = std::max(rect.height, std::min(rect.height + extra.y, work.height));
    rect = WorkAreaLimit::Within(rect, work);
    if (rect != GetRect()) SetSize(rect);
}

void Dialog::LeaveRoomIn(wxWindow& scrolling, const wxSize& least)
{
    // Not ComputeFittingWindowSize: it gives no more than the display's work area. Room is left
    // for the window manager's frame.
    const wxSize lacking =
        ClientToWindowSize(GetSizer()->GetMinSize()) + FromDIP(WorkAreaLimit::kFrameAllowance) - WorkArea().GetSize();
    wxSize size = scrolling.GetMinSize();
    // Only a positive lack is taken away. A minimum height of 400 that is 120 too much would fall
    // to 280, but with a least height of 300 it stops at 300.
    if (lacking.x > 0) size.x = std::max(least.x, size.x - lacking.x);
    if (lacking.y > 0) size.y = std::max(least.y, size.y - lacking.y);
    scrolling.SetMinSize(size);
}

void Dialog::OnButton(wxCommandEvent& event)
{
    if (event.GetId() == wxID_OK)
        OnOK();
    else if (event.GetId() == wxID_CANCEL)
        OnCancel();
    else
        event.Skip();
}

void Dialog::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_ESCAPE) {
        OnCancel();
        return;
    }
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        wxWindow* focus = FindFocus();
        auto* text = dynamic_cast<wxTextCtrl*>(focus);
        auto* link = dynamic_cast<LinkButton*>(focus);
        // A multi-line text needs Enter for its line breaks, and a focused button or a link that
        // follows on Enter acts on it itself.
        bool ownsEnter = (text && text->IsMultiLine()) || dynamic_cast<wxButton*>(focus) ||
                         (link && link->FollowsOnEnter());
        if (!ownsEnter) {
            // Enter presses the default button, and a disabled one cannot be pressed.
            if (EnterTakenByDefaultButton()) OnOK();
            return;
        }
    }
    event.Skip();
}

bool Dialog::EnterTakenByDefaultButton()
{
    wxWindow* button = GetDefaultItem();
    // With no default item the OK button decides, and with neither of them Enter is accepted.
    if (!button) button = FindWindow(wxID_OK);
    return !button || button->IsEnabled();
}

void Dialog::OnCloseBox(wxCloseEvent& event)
{
    // A close that cannot be vetoed is passed on to the default handling, since OnCancel may be
    // overridden to keep the dialog open.
    if (event.CanVeto())
        OnCancel();
    else
        event.Skip();
}

bool Dialog::Show(bool show)
{
    // Only a change from hidden to shown prepares the dialog; calling Show on a visible one leaves
    // its position and contents alone.
    if (show && !IsShown()) PrepareShowing();
    return wxDialog::Show(show);
}

void Dialog::PrepareShowing()
{
    if (!m_initialised) {
        LayOutOnce();
    } else if (m_initPending) {
        // Focus is set first so that OnInitDialog can still move it elsewhere.
        FocusFirstControl();
        OnInitDialog();
        Layout();
    }
    m_initPending = false;
    if (m_fitToWorkArea) FitToWorkArea();
}

void Dialog::OnShow(wxShowEvent& event)
{
    event.Skip();
    if (event.IsShown()) OnDialogShown();
}

void Dialog::LayOutOnce()
{
    m_initialised = true;
    // Where the layout is made already, before OnInitDialog: moving a button takes away its
    // focus and its being the default, which OnInitDialog may give.
    KeepButtonsInView();
    OnInitDialog();
    KeepButtonsInView();
    // The window manager meets the dialog at its content's size: one that first maps it at the
    // toolkit's size for a window without one may keep that size.
    GetSizer()->Fit(this);
    ShowButtonRowNow();
}

void Dialog::FocusFirstControl()
{
    if (wxWindow* first = FirstFocusable(*this)) first->SetFocus();
}

void Dialog::KeepButtonsInView()
{
    // Once moved, the row stands last in the dialog, after the client area.
    const wxSizerItemList& rows = GetSizer()->GetChildren();
    // This also makes the second call from LayOutOnce harmless when the first has already moved
    // the row.
    if (rows.empty() || rows.back()->GetWindow() != m_client) return;
    auto* column = dynamic_cast<wxBoxSizer*>(m_client->GetSizer());
    // A column with a single item is left alone, so the client area is not emptied.
    if (!column || column->GetOrientation() != wxVERTICAL || column->GetItemCount() < 2) return;
    const size_t last = column->GetItemCount() - 1;
    wxSizerItem& item = *column->GetItem(last);
    std::vector<wxWindow*> windows;
    CollectWindows(item, windows);
    if (!IsButtonRow(windows)) return;
    // Read before Detach, which deletes the sizer item but leaves its sizer or window alive for
    // adding again below.
    const int flags = item.GetFlag();
    const int border = item.GetBorder();
    wxSizer* row = item.GetSizer();
    wxWindow* alone = item.GetWindow();
    wxWindow* defaultItem = GetDefaultItem();
    column->Detach(static_cast<int>(last));
    for (wxWindow* window : windows) window->Reparent(this);
    if (auto* button = dynamic_cast<wxButton*>(defaultItem)) button->SetDefault();
    // A minimum height the client area was given counted the row.
    m_client->SetMinSize(wxSize(m_client->GetMinSize().x, -1));
    if (row)
        GetSizer()->Add(row, 0, flags, border);
    else
        GetSizer()->Add(alone, 0, flags, border);
}

void Dialog::ShowButtonRowNow()
{
#ifdef __WXGTK__
    const wxSizerItemList& rows = GetSizer()->GetChildren();
    if (rows.empty() || rows.back()->GetWindow() == m_client) return;
    std::vector<wxWindow*> windows;
    CollectWindows(*rows.back(), windows);
    for (wxWindow* window : windows) window->GTKShowFromOnIdle();
#endif
}

void Dialog::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // Size events can arrive before LayOutOnce has started, when derived dialogs may still be
    // adding controls.
    if (!m_initialised) return;
    // Layout comes first because ScrollWhereCut compares the content with the client area's new
    // size.
    Layout();
    ScrollWhereCut();
}

void Dialog::ScrollWhereCut()
{
    wxSizer* content = m_client->GetSizer();
    if (!content) return;
    const wxSize needed = content->GetMinSize();
    const wxSize shown = m_client->GetSize();
    int xStep = 0, yStep = 0;
    m_client->GetScrollPixelsPerUnit(&xStep, &yStep);
    // A direction that already scrolls keeps its step; one that does not gets a step only when the
    // content is cut. Content 500 wide in an area 400 wide changes a step of 0 to 10, and in an
    // area 600 wide it stays 0.
    const int x = xStep || needed.x <= shown.x ? xStep : kScrollStep;
    const int y = yStep || needed.y <= shown.y ? yStep : kScrollStep;
    if (x == xStep && y == yStep) return;
    m_client->SetScrollRate(x, y);
    m_client->FitInside();
}

bool Dialog::Destroy()
{
    ReportEnd(Ending::Destroyed);
    return wxDialog::Destroy();
}

void Dialog::ReportEnd(Ending ending)
{
    if (m_endReported) return;
    // Set before the hook runs, so a hook that ends or destroys the dialog does not get a second
    // report.
    m_endReported = true;
    EventGuard::Run("framework\\Dialog", [&] { OnDialogEnded(ending); });
}

}  // namespace vx::fw
