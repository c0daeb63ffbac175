/*
 * Turns the toolkit's assertions, errors and warnings into text blocks and sends them all through
 * Write. Install puts both entry points in place: LogAssertion for failed assertions and
 * DoLogRecord for log messages. Each block starts with the same rule line, which sets it apart
 * from the one before.
 */
#include "ui/ToolkitLog.h"

#include <cstdio>

#include "VxGuard.h"

namespace vx::fw {

namespace {

constexpr const char* kRule = "==============================\n";

// Before the core is bound there is no log yet; a fault still reaches the error output.
void Write(const wxString& block)
{
    const wxScopedCharBuffer text = block.utf8_str();
    // The sink is asked for at each write, so one that is bound after Install is used from then
    // on.
    if (ExceptionLogWriter sink = ExceptionLogSink())
        sink(text.data());
    else
        std::fputs(text.data(), stderr);
}

void LogAssertion(const wxString& file, int line, const wxString& function, const wxString& condition,
                  const wxString& message)
{
    Write(ToolkitLog::AssertionBlock(file, line, function, condition, message));
}

}  // namespace

void ToolkitLog::Install()
{
    // SetActiveTarget hands back the previous target, which the caller then owns; the new one
    // passes to the toolkit.
    delete wxLog::SetActiveTarget(new ToolkitLog);
    wxLog::SetLogLevel(wxLOG_Warning);
    wxSetAssertHandler(&LogAssertion);
}

wxString ToolkitLog::AssertionBlock(const wxString& file, int line, const wxString& function,
                                    const wxString& condition, const wxString& message)
{
    return wxString::Format("%sAssertion failed: %s%s%s\nFile: %s\nFunction: %s\nLine: %d\n", kRule, condition,
                            message.empty() ? "" : ": ", message, file, function, line);
}

void ToolkitLog::DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info)
{
    // Level numbers grow as importance falls, so anything above wxLOG_Warning is less than a
    // warning.
    if (level > wxLOG_Warning) return;
    Write(wxString::Format("%sToolkit %s: %s\nFile: %s\nLine: %d\n", kRule, level == wxLOG_Warning ? "warning" : "error",
                           message, info.filename ? info.filename : "", info.line));
}

}  // namespace vx::fw
