// What the common library's windows ask of the host: usage-log records, note alerts and warnings.
// Both are guarded: a host that fails (or has no such entry yet) costs a log block, no more.
#pragma once

#include <string>

// Usage-log action codes of the dialogs and tab panels.
enum QzUsageAction {
    kQzUsageDialogShown = 12,
    kQzUsageDialogClosed = 13,
    kQzUsageDialogOk = 14,
    kQzUsageDialogCancel = 15,
    kQzUsageTabShown = 16,
};

void QzLogUsageAction(const std::wstring& action, int code);
void QzAlertNote(const std::wstring& message);
// A failure the user is told of, under the warning's icon and one button.
void QzAlertWarning(const std::wstring& message);
