#include "CQzHyperLink.h"

#include <sys/stat.h>

#include <cwchar>

#include <wx/utils.h>

#include "CommonStringIds.h"
#include "Utilities/QzModuleStrings.h"
#include "ui/MessageBox.h"

namespace {

const wxColour kNormalColour(0, 0, 255);
const wxColour kVisitedColour(128, 0, 128);
const wxColour kActiveColour(0, 128, 128);

bool LaunchOnDesktop(const std::wstring& link)
{
    return vx::fw::LinkButton::IsOpenableUrl(link) ? wxLaunchDefaultBrowser(link) : wxLaunchDefaultApplication(link);
}

CQzHyperLink::Launcher& CurrentLauncher()
{
    static CQzHyperLink::Launcher launcher = &LaunchOnDesktop;
    return launcher;
}

}  // namespace

CQzHyperLink::CQzHyperLink(wxWindow* parent, wxWindowID id, const wxString& text, const wxString& link)
    : LinkButton(parent, id, text.empty() ? link : text, link.empty() ? text : link)
{
    SetNormalColour(kNormalColour);
    SetVisitedColour(kVisitedColour);
    SetToolTip(GetURL());
    SetClickHandler([this] { FollowLink(); });
    Bind(wxEVT_KEY_DOWN, &CQzHyperLink::OnKeyDown, this);
    Bind(wxEVT_LEFT_DOWN, &CQzHyperLink::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CQzHyperLink::OnLeftUp, this);
    // The whole control is the link: the hand over all of it, and its colour kept under the
    // pointer. The toolkit's link would change both over its text only.
    SetCursor(wxCursor(wxCURSOR_HAND));
    Bind(wxEVT_MOTION, [](wxMouseEvent&) {});
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        ShowActive(true);
        event.Skip();
    });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        ShowActive(false);
        event.Skip();
    });
}

void CQzHyperLink::SetLink(const wxString& link)
{
    SetURL(link);
    SetToolTip(link);
}

void CQzHyperLink::FollowLink()
{
    // A click marks the link visited before it reaches here; one that opens nothing must not.
    const bool wasVisited = m_visitedBeforeClick.value_or(GetVisited());
    m_visitedBeforeClick.reset();
    const int result = OpenUrl(GetURL().ToStdWstring());
    if (result > kOpened) {
        SetVisited(true);
        Refresh();
        return;
    }
    SetVisited(wasVisited);
    SetForegroundColour(wasVisited ? GetVisitedColour() : GetNormalColour());
    Refresh();
    wxBell();
    vx::fw::MessageBox::Show(this, ErrorText(result), std::wstring(), vx::fw::MessageBox::IconWarning);
}

int CQzHyperLink::OpenUrl(const std::wstring& link)
{
    if (!IsOpenableUrl(link)) {
        struct stat info;
        if (link.empty() || link.front() != L'/') return kNoHandler;
        if (stat(wxString(link).fn_str(), &info) != 0) return kNotFound;
    }
    return CurrentLauncher()(link) ? kOpened + 1 : kNoHandler;
}

std::wstring CQzHyperLink::ErrorText(int result)
{
    std::wstring reason;
    if (result == kNotFound)
        reason = QzLoadString(CommonStringIds::kLinkFileNotFound);
    else if (result == kNoHandler)
        reason = QzLoadString(CommonStringIds::kLinkNoApplication);
    else {
        wchar_t text[256];
        std::swprintf(text, sizeof text / sizeof *text, QzLoadString(CommonStringIds::kLinkOtherError).c_str(), result);
        reason = text;
    }
    return QzLoadString(CommonStringIds::kLinkCannotBeOpened) + reason;
}

void CQzHyperLink::SetLauncher(Launcher launcher) { CurrentLauncher() = launcher ? std::move(launcher) : &LaunchOnDesktop; }

// The focused link shows the active colour, visited or not.
void CQzHyperLink::ShowActive(bool active)
{
    m_active = active;
    SetNormalColour(active ? kActiveColour : kNormalColour);
    SetVisitedColour(active ? kActiveColour : kVisitedColour);
    Refresh();
}

void CQzHyperLink::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_SPACE)
        FollowLink();
    else
        event.Skip();
}

void CQzHyperLink::OnLeftDown(wxMouseEvent& event)
{
    m_active = true;
    m_visitedBeforeClick = GetVisited();
    SetFocus();
    event.Skip();
}

// A release anywhere in the control while it is active follows the link; the toolkit's link would
// need the press and the release on its text.
void CQzHyperLink::OnLeftUp(wxMouseEvent& event)
{
    if (m_active && GetClientRect().Contains(event.GetPosition())) FollowLink();
}
