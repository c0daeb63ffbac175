// The base of the program's and the plug-ins' dialogs: reports the dialog's life to the usage
// log (shown, OK, Cancel, closed otherwise), and fits a dialog taller than its monitor's work
// area into it with a vertically scrolling client area; a dialog so fitted goes no smaller than
// its showing made it. Derived dialogs that override OnDialogEnded call this class's version.
#pragma once

#include <wx/event.h>

#include "model/ScrollRange.h"
#include "ui/Dialog.h"

class CQzDialog : public vx::fw::Dialog {
public:
    static constexpr int kLineStep = 10;

    CQzDialog(wxWindow* parent, const wxString& title, bool fitToWorkArea);
    ~CQzDialog() override;

    // Where a scroll request leads; -1 when it does not move. Positions start at 1.
    int GetScrollTarget(vx::fw::ScrollRange::Code code, int trackPosition = 0);
    // Scrolls the client area to the position; returns old - new.
    int ScrollTo(int position);
    void OnVScroll(vx::fw::ScrollRange::Code code, int trackPosition = 0);
    const vx::fw::ScrollRange& ScrollInfo();
    bool IsScrolled() const { return m_scrolled; }

    // Fits the window rectangle given into the work area of the monitor nearest its top-left
    // corner; nothing unless the dialog was made to fit.
    void FitToWorkArea(const wxRect& window, bool removeScrollBarWidth, bool centre);

    // Reports the window's title with the usage-log action code.
    static void LogAction(wxWindow* window, int code);

protected:
    void FitToWorkArea() override;
    void OnDialogEnded(Ending ending) override;

private:
    void OnShowWindow(wxShowEvent& event);
    void OnScrollRequest(wxScrollWinEvent& event);
    void OnWheel(wxMouseEvent& event);
    void LogClose(int code);
    // Narrows a window rectangle wider than the work area to it; true when it did.
    bool FitWidth(wxRect& placed, const wxRect& work);

    bool m_shown = false;
    bool m_closeLogged = false;
    bool m_fitToWorkArea;
    bool m_scrolled = false;
    vx::fw::ScrollRange m_scroll;
    // Ahead of the client area's own scrolling, so the steps above are the ones taken.
    wxEvtHandler m_scrollHandler;
};
