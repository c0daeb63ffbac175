// A text shown as a link to a web address or a file or folder: underlined in link colours (the
// same under the pointer), a hand over the whole control, the link as its tooltip; a click (a
// release in the control while it is active), or the space bar while it has the focus, opens
// the link with the desktop's handler. A link that cannot be opened gives a beep and a warning
// box saying why.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/LinkButton.h"

class CQzHyperLink : public vx::fw::LinkButton {
public:
    // Results of OpenUrl: above kOpened the link was opened; the others say why not.
    static constexpr int kOpened = 32;
    static constexpr int kNotFound = 2;
    static constexpr int kNoHandler = 31;

    // An empty link takes the text, an empty text the link.
    CQzHyperLink(wxWindow* parent, wxWindowID id, const wxString& text, const wxString& link = wxString());

    void SetLink(const wxString& link);
    wxString GetLink() const { return GetURL(); }
    void FollowLink();

    // Opens http, https and mailto addresses and existing absolute paths; anything else is
    // refused without being handed on.
    static int OpenUrl(const std::wstring& link);
    // The warning for a result of OpenUrl.
    static std::wstring ErrorText(int result);
    // Hands the link to the desktop: true when it took it. Tests put their own.
    using Launcher = std::function<bool(const std::wstring& link)>;
    static void SetLauncher(Launcher launcher);

private:
    void ShowActive(bool active);
    void OnKeyDown(wxKeyEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    // Taken when the button goes down, used by the link the click follows.
    std::optional<bool> m_visitedBeforeClick;
    // It has the focus, or was pressed.
    bool m_active = false;
};
