// The dialog base: OK, Cancel, Enter, Escape and the close box end the dialog through the
// virtual OnOK/OnCancel; hooks for initialisation, showing and the end; a client area that
// scrolls vertically when the dialog is fitted into a smaller work area, and in either direction
// when the window manager or the user makes the window smaller than its content. The client
// area's last row, when it holds buttons, stands below it, so the buttons stay in view. Enabled
// again after a window disabled it, the dialog gives the keyboard back to where it was. Modal or
// modeless. Every showing that begins a run of the dialog (each DoModal) runs OnInitDialog again,
// as a dialog window made anew would: a dialog shown more than once sets up there every control
// its showing starts from.
#pragma once

#include <wx/dialog.h>
#include <wx/scrolwin.h>

#include "ui/FocusKeeper.h"

namespace vx::fw {

class Dialog : public wxDialog {
public:
    // The result codes DoModal returns.
    enum Result { IdOk = 1, IdCancel = 2 };
    // Ended with a result other than OK or Cancel is Other; gone without ending is Destroyed.
    enum class Ending { Ok, Cancel, Other, Destroyed };

    Dialog(wxWindow* parent, const wxString& title, bool fitToWorkArea = false,
           long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);

    // Derived dialogs put their controls here.
    wxScrolledWindow* ClientArea() const { return m_client; }

    int DoModal();
    // Shows the dialog without a loop of its own; it destroys itself when it ends.
    void ShowModeless();
    void EndDialog(int result);
    int Result() const { return m_result; }

    virtual void OnOK();
    virtual void OnCancel() { EndDialog(IdCancel); }

    // Lays the dialog out and sizes it before the window manager sees it.
    bool Show(bool show = true) override;
    bool Destroy() override;
    bool Enable(bool enable = true) override;

protected:
    // Runs once, before the dialog first shows.
    virtual void OnInitDialog() {}
    virtual void OnDialogShown() {}
    // Called once per run: OK, Cancel, another result, or the window went away without ending.
    virtual void OnDialogEnded(Ending ending) {}

    // Called at every showing of a dialog made to fit: shrinks a dialog taller than its work
    // area to it (the client area scrolls) and centres it.
    virtual void FitToWorkArea();
    // After the content changed (a page or a message appeared): the dialog grows, never shrinks,
    // to what its controls need and lays them out again.
    void GrowToFit();
    // Grows the dialog by up to `extra`, as far as its display's work area has room, and keeps
    // it on that work area.
    void GrowWithinWorkArea(const wxSize& extra);
    wxRect WorkArea() const;
    // Takes the room the dialog needs beyond its work area from the minimum size of `scrolling`, a
    // window that scrolls its own content, down to `least`.
    void LeaveRoomIn(wxWindow& scrolling, const wxSize& least);

private:
    void OnButton(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    bool EnterTakenByDefaultButton();
    void OnCloseBox(wxCloseEvent& event);
    void OnShow(wxShowEvent& event);
    // Once before the first showing: OnInitDialog and the content's size; at every showing: the
    // work area.
    void PrepareShowing();
    void OnSize(wxSizeEvent& event);
    void KeepButtonsInView();
    // The toolkit shows a window moved into a shown dialog only at its next idle time: the keys
    // that come before it (typing, then the access key of a button in the row) would miss it.
    void ShowButtonRowNow();
    void ScrollWhereCut();
    void ReportEnd(Ending ending);
    void LayOutOnce();
    // What a window made anew starts with: the focus on its first control that takes it.
    void FocusFirstControl();

    wxScrolledWindow* m_client;
    FocusKeeper m_focus;
    bool m_fitToWorkArea;
    bool m_modeless = false;
    bool m_endReported = false;
    bool m_initialised = false;
    bool m_initPending = true;
    int m_result = IdCancel;
};

}  // namespace vx::fw
