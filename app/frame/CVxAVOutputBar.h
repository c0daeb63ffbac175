// The output bar: a read-only text log in the bottom "OutputBar" pane where the host and the
// plug-ins write lines, under a tool bar with one button, "Clear", that empties the log and hides
// the pane. The pane's tab button stays hidden until a line is written. The log's text field is
// made when the pane first shows or a line is first written, not at start-up.
#pragma once

#include <string>

#include <wx/panel.h>

class wxTextCtrl;
class CVxAVDockingControlBar;

class CVxAVOutputBar : public wxPanel {
public:
    static constexpr long kTextLimit = 1000000;

    // Made inside the output pane, whose tool bar it fills with the "Clear" button.
    explicit CVxAVOutputBar(CVxAVDockingControlBar& pane);

    void* Handle() { return &m_self; }
    static CVxAVOutputBar* FromHandle(void* handle);

    // The line and a line end go at the end when they fit under the text limit; the pane's tab
    // button shows either way.
    void AddRow(const std::wstring& text);
    void Clear();
    bool HasText() const;
    std::wstring GetText() const;
    // The pane's activation: the bar fills the pane, the tool bar on top, the list under it.
    void FitToPane();
    CVxAVDockingControlBar& GetPane() { return m_pane; }

private:
    wxTextCtrl& List();

    CVxAVDockingControlBar& m_pane;
    CVxAVOutputBar* m_self = this;
    wxTextCtrl* m_list = nullptr;
};
