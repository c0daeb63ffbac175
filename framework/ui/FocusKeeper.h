// Gives a top-level window's keyboard focus back once the window is active again with no control
// focused. The toolkit drops a window's focus when the window is disabled (a progress window or a
// modal loop disabling its owner) or when the focused control goes, and nothing brings it back:
// every shortcut would be lost until a click. The control that had the focus last takes it again
// where it still can; else the fallback chooses.
#pragma once

#include <functional>

#include <wx/toplevel.h>
#include <wx/weakref.h>

namespace vx::fw {

class FocusKeeper {
public:
    FocusKeeper(wxTopLevelWindow& window, std::function<void()> fallback);

    // Focus changes pass here: every one of the program (its owner's event filter sees them all),
    // or those of the window's children as they reach the window.
    void Note(const wxEvent& event);
    // The window may be back: enabled again. Looked at once the current event has been handled.
    void Check();

private:
    void Restore();

    wxTopLevelWindow& m_window;
    std::function<void()> m_fallback;
    wxWeakRef<wxWindow> m_last;
    bool m_checkPending = false;
};

}  // namespace vx::fw
