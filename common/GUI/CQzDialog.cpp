#include "CQzDialog.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/settings.h>

#include "QzHostServices.h"
#include "ui/ScrollCode.h"

using vx::fw::ScrollRange;

namespace {

wxRect WorkAreaNear(const wxPoint& point)
{
    const int index = wxDisplay::GetFromPoint(point);
    if (index != wxNOT_FOUND) return wxDisplay(static_cast<unsigned>(index)).GetClientArea();
    // Nearest display: the one whose work area is closest to the point.
    wxRect best = wxDisplay(0u).GetClientArea();
    long bestDistance = -1;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        const wxRect area = wxDisplay(i).GetClientArea();
        const long dx = point.x < area.x ? area.x - point.x : std::max(0, point.x - area.GetRight());
        const long dy = point.y < area.y ? area.y - point.y : std::max(0, point.y - area.GetBottom());
        if (bestDistance < 0 || dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = area;
        }
    }
    return best;
}

}  // namespace

CQzDialog::CQzDialog(wxWindow* parent, const wxString& title, bool fitToWorkArea)
    : Dialog(parent, title, fitToWorkArea), m_fitToWorkArea(fitToWorkArea)
{
    m_scroll.Set(1, 1, 1, 1);
    Bind(wxEVT_SHOW, &CQzDialog::OnShowWindow, this);
    for (const auto& type : {wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP,
                                   wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE,
                                   wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM})
        m_scrollHandler.Bind(type, &CQzDialog::OnScrollRequest, this);
    m_scrollHandler.Bind(wxEVT_MOUSEWHEEL, &CQzDialog::OnWheel, this);
    ClientArea()->PushEventHandler(&m_scrollHandler);
}

CQzDialog::~CQzDialog()
{
    // Destroyed with its owner or deleted, a shown dialog still reports its end.
    if (m_shown) LogClose(kQzUsageDialogClosed);
    ClientArea()->RemoveEventHandler(&m_scrollHandler);
}

void CQzDialog::LogAction(wxWindow* window, int code)
{
    QzLogUsageAction(window->GetLabel().ToStdWstring(), code);
}

void CQzDialog::LogClose(int code)
{
    if (m_closeLogged) return;
    m_closeLogged = true;
    LogAction(this, code);
}

void CQzDialog::OnDialogEnded(Ending ending)
{
    // A dialog ended with a result of its own (a switch, Continue) closed without OK or Cancel.
    LogClose(ending == Ending::Ok       ? kQzUsageDialogOk
             : ending == Ending::Cancel ? kQzUsageDialogCancel
                                        : kQzUsageDialogClosed);
}

void CQzDialog::OnShowWindow(wxShowEvent& event)
{
    event.Skip();
    if (event.IsShown()) {
        m_shown = true;
        LogAction(this, kQzUsageDialogShown);
    } else
        LogClose(kQzUsageDialogClosed);
}

const ScrollRange& CQzDialog::ScrollInfo()
{
    m_scroll.SetPosition(m_scroll.Minimum() + ClientArea()->GetViewStart().y);
    return m_scroll;
}

int CQzDialog::GetScrollTarget(ScrollRange::Code code, int trackPosition)
{
    if (code == ScrollRange::Code::ThumbPosition) return -1;
    return ScrollInfo().Target(code, trackPosition, kLineStep);
}

int CQzDialog::ScrollTo(int position)
{
    const int old = m_scroll.Minimum() + ClientArea()->GetViewStart().y;
    m_scroll.SetPosition(position);
    if (m_scroll.Position() != old) ClientArea()->Scroll(0, m_scroll.Position() - m_scroll.Minimum());
    return old - m_scroll.Position();
}

void CQzDialog::OnVScroll(ScrollRange::Code code, int trackPosition)
{
    const int target = GetScrollTarget(code, trackPosition);
    if (target != -1) ScrollTo(target);
}

void CQzDialog::OnScrollRequest(wxScrollWinEvent& event)
{
    // Scrolling the window manager or the user brought about by making the window smaller is the
    // client area's own.
    if (event.GetOrientation() != wxVERTICAL || !m_scrolled) {
        event.Skip();
        return;
    }
    OnVScroll(vx::fw::ScrollCodeOf(event.GetEventType()), m_scroll.Minimum() + event.GetPosition());
}

void CQzDialog::OnWheel(wxMouseEvent& event)
{
    if (!m_scrolled || event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || event.GetWheelDelta() == 0) {
        event.Skip();
        return;
    }
    const int lines = event.GetWheelRotation() * event.GetLinesPerAction() / event.GetWheelDelta();
    ScrollTo(ScrollInfo().Position() - lines * kLineStep);
}

void CQzDialog::FitToWorkArea()
{
    // Placed anew at each showing; made smaller by hand, never smaller than that showing made it,
    // where every control is in view or in reach of the scrolling it set up.
    SetMinClientSize(wxDefaultSize);
    FitToWorkArea(GetRect(), false, true);
    SetMinClientSize(GetClientSize());
}

void CQzDialog::FitToWorkArea(const wxRect& window, bool removeScrollBarWidth, bool centre)
{
    if (!m_fitToWorkArea) return;
    const wxRect work = WorkAreaNear(window.GetTopLeft());
    const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    // The toolkit may already have clipped the window to the screen: take what the content asks for.
    const int height = std::max(window.height, GetBestSize().y);
    wxRect placed(window.x, window.y, window.width, height);
    if (work.height < height) {
        ClientArea()->SetScrollRate(0, 1);
        m_scroll.Set(1, height, work.height, 1);
        placed.width += scrollBar;
        if (!FitWidth(placed, work) && centre) placed.x = work.x + (work.width - placed.width) / 2;
        placed.y = work.y;
        placed.height = work.height;
        SetSize(placed);
        ClientArea()->FitInside();
        ScrollTo(1);
        m_scrolled = true;
        return;
    }
    m_scroll.Set(1, height, height, 1);
    ScrollTo(1);
    if (centre) {
        placed.x = work.x + (work.width - placed.width) / 2;
        placed.y = work.y + (work.height - placed.height) / 2;
    } else if (placed.GetBottom() > work.GetBottom()) {
        placed.y = work.GetBottom() + 1 - placed.height;
    }
    placed.y = std::max(placed.y, work.y);
    if (removeScrollBarWidth && m_scrolled) placed.width -= scrollBar;
    const bool narrowed = FitWidth(placed, work);
    SetSize(placed);
    if (narrowed) ClientArea()->FitInside();
    m_scrolled = false;
}

bool CQzDialog::FitWidth(wxRect& placed, const wxRect& work)
{
    if (placed.width <= work.width) return false;
    // Wider than the work area: its left edge stays on it and the client area scrolls sideways.
    placed.x = work.x;
    placed.width = work.width;
    int xStep = 0, yStep = 0;
    ClientArea()->GetScrollPixelsPerUnit(&xStep, &yStep);
    ClientArea()->SetScrollRate(kLineStep, yStep);
    return true;
}
