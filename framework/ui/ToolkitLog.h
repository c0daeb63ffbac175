// The toolkit's own diagnostics in a running program: a failed assertion and a warning or error
// message are written to the exception log, never shown in a dialog, and its debug and trace
// lines are dropped rather than printed on the terminal.
#pragma once

#include <wx/log.h>

namespace vx::fw {

class ToolkitLog : public wxLog {
public:
    // Makes this the toolkit's log target and assertion handler for the rest of the run.
    static void Install();
    // The exception-log block for a failed assertion.
    static wxString AssertionBlock(const wxString& file, int line, const wxString& function, const wxString& condition,
                                   const wxString& message);

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override;
};

}  // namespace vx::fw
