/*
 * Shows message boxes through CVxAlertDlg and offers them as table entries. The wide short forms
 * fill an AVAlertParams and go through AVAlertWithParams_Internal, while AVAlert_Internal builds
 * its dialog itself. The narrow note and confirm entries make a temporary text and call the wide
 * entries through the table rather than directly, so whatever stands in the table at that moment
 * is what runs.
 */
#include "CVxAVAlert.h"

#include <wx/utils.h>

#include <memory>
#include <string>

#include "CVxAlertDlg.h"
#include "GUI/QzHostServices.h"
#include "HostApplication.h"
#include "HostErrors.h"
#include "ProgramModuleScope.h"
#include "TypedHostEntry.h"
#include "Converters/CASText2CT.h"
#include "Converters/CPDF2CT.h"
#include "Utilities/QzGuard.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVAlert";
constexpr int kUsageAlertMessage = 17;
// The records the dialog itself would add (shown, ended).
constexpr ASInt16 kSkippedUsageRecords = 2;

std::wstring PdfTextOf(const char* text)
{
    const CPDF2CT wide(reinterpret_cast<const unsigned char*>(text), -1);
    return wide.Get() ? wide.Get() : L"";
}

// The record is also output: after the dialog closes, checkBoxState receives 1 or 0, and the
// caller reads the user's choice there.
ASInt32 AVAlertWithParams_Internal(AVAlertParams* params)
{
    ProgramModuleScope scope;
    RequireArgument(params, kSource, __func__);
    // Has to pass before the other fields are read, since another size means another layout.
    if (params->size != sizeof(AVAlertParams)) VX_HOST_RAISE(kVxErrBadParameter, kSource);
    const CVxAlertButtons::Texts buttons = CVxAlertButtons::FromRecord(*params);
    CVxAlertDlg dialog(params->iconType, WideTextOf(params->message), buttons, WideTextOf(params->title),
                       TheHostApplication().MainWindow());
    if (params->checkBoxPresent) dialog.SetCheckBox(WideTextOf(params->checkBoxText), params->checkBoxState != 0);
    // The bell comes before DoModal, which returns only when the dialog has ended.
    if (params->beep) wxBell();
    dialog.DoModal();
    params->checkBoxState = dialog.CheckBoxState() ? 1 : 0;
    return dialog.PressedButton();
}

// Sets four fields and leaves the others, size included, to the record's own initialisation;
// AVAlertWithParams_Internal raises if that size is wrong. These short forms always beep.
ASInt32 ShortAlert(ASText message, ASInt32 icon, AVAlertButtonSet buttons)
{
    AVAlertParams params;
    params.iconType = icon;
    params.message = message;
    params.beep = 1;
    params.buttonSet = buttons;
    return AVAlertWithParams_Internal(&params);
}

void AVAlertNoteW_Internal(ASText message)
{
    ShortAlert(message, kAVAlertIconInformation, kAVAlertButtonsOk);
}

ASBool AVAlertConfirmW_Internal(ASText message)
{
    // Button 1 is the confirming one, so every other result, such as 2 for the second button,
    // comes back as 0.
    return ShortAlert(message, kAVAlertIconWarning, kAVAlertButtonsOkCancel) == 1;
}

ASBool AVAlertAskYesNoW_Internal(ASText message)
{
    return ShortAlert(message, kAVAlertIconQuestion, kAVAlertButtonsYesNo) == 1;
}

ASInt32 AVAlert_Internal(ASInt32 iconType, const char* message, const char* button1, const char* button2,
                         const char* button3, ASBool beep)
{
    ProgramModuleScope scope;
    const std::wstring text = PdfTextOf(message);
    // This call writes its own usage record first and only then asks for the dialog's two to be
    // skipped, so the skip is not meant for this one. The skip request is guarded: if it fails,
    // the alert is still shown.
    QzLogUsageAction(text, kUsageAlertMessage);
    QZ_LOG_AND_GO_ON(kSource, __func__, [] { VX_ENTRY(gZevaDoriHFT, AVAppSkipUsageActions_Internal)(kSkippedUsageRecords); });
    const CVxAlertButtons::Texts buttons = {PdfTextOf(button1), PdfTextOf(button2), PdfTextOf(button3)};
    CVxAlertDlg dialog(iconType, text, buttons, std::wstring(), TheHostApplication().MainWindow());
    if (beep) wxBell();
    dialog.DoModal();
    return dialog.PressedButton();
}

// The wide entry through the table, with the message made a text for the call; a failure is
// logged with the line of the calling entry.
template <class WideEntry>
auto WithText(const char* message, WideEntry entry, const char* function, int callerLine = __builtin_LINE())
{
    // Declared outside the try so that the handler can release it. Null there means that creating
    // the text failed and there is nothing to destroy.
    ASText text = nullptr;
    try {
        text = VX_ENTRY(gASExtraHFT, ASExtra_TextFromString)(message, 0);
        auto result = entry(text);
        VX_ENTRY(gASExtraHFT, ASExtra_TextDestroy)(text);
        return result;
    } catch (...) {
        if (text) VX_ENTRY(gASExtraHFT, ASExtra_TextDestroy)(text);
        // The default argument __builtin_LINE() is evaluated where WithText is called, so the
        // logged line belongs to the entry and not to this template.
        vx::RethrowGuarded(kSource, function, callerLine);
    }
}

void AVAlertNote_Internal(const char* message)
{
    // The wide note entry returns nothing, so the comma expression supplies a 0 for WithText to
    // hold in its result.
    WithText(message, [](ASText text) { return (VX_ENTRY(gZevaDoriHFT, AVAlertNoteW_Internal)(text), 0); }, __func__);
}

ASBool AVAlertConfirm_Internal(const char* message)
{
    return WithText(message, [](ASText text) { return VX_ENTRY(gZevaDoriHFT, AVAlertConfirmW_Internal)(text); },
                    __func__);
}

}  // namespace

void InstallAlertEntries()
{
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVAlert_Internal);
    VX_SET_TYPED_ENTRY(t, AVAlertNote_Internal);
    VX_SET_TYPED_ENTRY(t, AVAlertConfirm_Internal);
    VX_SET_TYPED_ENTRY(t, AVAlertWithParams_Internal);
    VX_SET_TYPED_ENTRY(t, AVAlertNoteW_Internal);
    VX_SET_TYPED_ENTRY(t, AVAlertConfirmW_Internal);
    VX_SET_TYPED_ENTRY(t, AVAlertAskYesNoW_Internal);
}
