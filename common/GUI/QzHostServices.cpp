/*
 * Forwards usage records and alerts to the host through its entry table. Each host call runs
 * inside a guard that logs a failure and goes on, so callers get no result.
 */
#include "QzHostServices.h"
#include "Utf8.h"

#include "QzGuiHostEntries.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/QzGuard.h"
#include "Converters/QzText.h"

void QzLogUsageAction(const std::wstring& action, int code)
{
    const std::string text = vx::Utf8::FromWide(action, vx::Utf8Policy::Replace);
    QZ_LOG_AND_GO_ON("GUI\\QzHostServices", "QzLogUsageAction",
               [&] { QZ_CALL(gZevaDoriHFT, qzhost::AVAppLogUsageAction_Internal)(text.c_str(), code); });
}

void QzAlertWarning(const std::wstring& message)
{
    QZ_LOG_AND_GO_ON("GUI\\QzHostServices", "QzAlertWarning", [&] {
        // Converting inside the guard means a failure here is logged too, and text lives until the
        // host call has returned.
        CCT2ASText text(message.c_str());
        AVAlertParams params;
        params.iconType = kAVAlertIconWarning;
        params.message = text.Get();
        params.beep = 1;
        params.buttonSet = kAVAlertButtonsOk;
        QZ_CALL(gZevaDoriHFT, qzhost::AVAlertWithParams_Internal)(&params);
    });
}

void QzAlertNote(const std::wstring& message)
{
    QZ_LOG_AND_GO_ON("GUI\\QzHostServices", "QzAlertNote", [&] {
        CCT2ASText text(message.c_str());
        QZ_CALL(gZevaDoriHFT, qzhost::AVAlertNoteW_Internal)(text.Get());
    });
}
