// The learning centre: the program's getting-started page in a web view. The online page is
// loaded when its server answers (asked off the user-interface thread); when it does not, or the
// page has not loaded within 5 seconds, the copy installed with the program is shown (the
// built-in one when none is installed). Pages may open new windows only for http and https
// addresses, which go to the user's browser. A check box keeps it from showing at start-up.
#pragma once

#include <string>

#include <wx/timer.h>

#include "GUI/CQzDialog.h"

class wxCheckBox;

namespace vx::html {
class HtmlView;
}

class CVxLearningCenterDlg : public CQzDialog {
public:
    enum ControlId { kViewId = 1429, kHideAtStartupId = 1381, kCloseId = 1431 };
    static constexpr int kLoadTimeoutMs = 5000;

    explicit CVxLearningCenterDlg(wxWindow* parent);
    ~CVxLearningCenterDlg() override;

    // Shows the one learning centre, made when there is none.
    static void Show(wxWindow* parent);
    static CVxLearningCenterDlg* Current();
    static bool ShowsAtStartup();

    static std::wstring OnlineAddress();
    // The installed page's address; empty when it is not installed.
    static std::wstring InstalledAddress();
    void ShowOfflineHTML();
    vx::html::HtmlView* GetView() const { return m_view; }
    bool IsLoadTimerRunning() const { return m_loadTimer.IsRunning(); }

protected:
    void OnInitDialog() override;
    void OnDialogShown() override;

private:
    void StartOnline(bool reachable);
    void OnLoadTimer(wxTimerEvent& event);
    void OnHideAtStartup(wxCommandEvent& event);

    vx::html::HtmlView* m_view = nullptr;
    wxCheckBox* m_hideAtStartup = nullptr;
    wxTimer m_loadTimer;
    std::wstring m_address;
};
