/*
 * Keeps the host's own state in step with the viewer's notifications.
 * RegisterHostNotificationHandlers hands the rows of kHandlers to the viewer with null client
 * data, so the handlers reach their targets through App() and the services' singletons. They share
 * App().frontDocument: the front-change handler sets it, the closed handler clears it, and the
 * page-view, tool, save and preference handlers read it. A document's view, log line and recovery
 * entry are dealt with while it is closing; the remaining references to its handle are dropped
 * once it is closed.
 */
#include "CVxAVAppNotificationHandlers.h"

#include <wx/window.h>

#include <cstring>
#include <string_view>

#include "host/CVxASProgressMonitor.h"
#include "CVxAutoRecovery.h"
#include "CVxDocLog.h"
#include "CVxDocumentHistory.h"
#include "DocOpenView.h"
#include "host/HostApplication.h"
#include "host/HostFrameBars.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzOwnerIdentity.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/AVNotifications.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVApp";
constexpr const char* kPreferences = "kPreferences";
// AVPageViewChanged flags.
constexpr ASInt32 kPageChanged = 0x2;
constexpr ASInt32 kZoomChanged = 0x8;
constexpr int kRecentFileListLength = 10;

HostApplication& App()
{
    return TheHostApplication();
}

bool IsFullScreen()
{
    return VX_ENTRY(gZevaDoriHFT, AVAppIsFullScreen_Internal)() != 0;
}

void RedrawMainWindow()
{
    // Does nothing before there is a main window. Layout comes first, because bars may have come
    // or gone; Update then paints the refreshed area at once rather than on a later event.
    auto* window = reinterpret_cast<wxWindow*>(App().mainWindow);
    if (!window) return;
    window->Layout();
    window->Refresh(true);
    window->Update();
}

void CVxAVAppAVDocDidOpen(AVDoc doc, void*)
{
    // An exception is logged and ends here instead of travelling into the viewer, which made the
    // call.
    try {
        DocOpenView::Apply(doc);
    } catch (...) {
        vx::LogHandledException(kSource, "CVxAVAppAVDocDidOpen", __LINE__);
    }
}

// Each step on its own: a view that cannot be recorded still leaves the log and the recovery list.
void CVxAVAppAVDocClosing(AVDoc doc, void*)
{
    QZ_LOG_AND_GO_ON(kSource, "CVxAVAppAVDocClosing", [&] { CVxDocumentHistory::Instance().StoreView(doc); });
    QZ_LOG_AND_GO_ON(kSource, "CVxAVAppAVDocClosing", [&] { CVxDocLog::Instance().Remove(doc); });
    // RemoveDoc asks for the document's path, so it runs while the document is closing and not in
    // the closed handler.
    QZ_LOG_AND_GO_ON(kSource, "CVxAVAppAVDocClosing", [&] { CVxAutoRecovery::Instance().RemoveDoc(doc); });
}

void CVxAVAppAVDocClosed(AVDoc doc, void*)
{
    HostApplication& app = App();
    app.documents.Remove(doc);
    CVxASProgressMonitor::ForgetDocument(doc);
    DocOpenView::Forget(doc);
    HostFrameBars* bars = HostFrameBars::Get();
    // Cleared before UpdateForActiveDoc below, so that nothing reads a closed document as the
    // front one. Full screen ends only with the front document; a background document that closes
    // leaves it running.
    if (app.frontDocument == doc) {
        app.frontDocument = nullptr;
        if (IsFullScreen()) VX_ENTRY(gZevaDoriHFT, AVAppEndFullScreen_Internal)();
        if (bars) bars->RemoveDocMessages(doc);
    }
    if (bars) bars->UpdateForActiveDoc();
    RedrawMainWindow();
}

void CVxAVAppFrontDocDidChange(AVDoc doc, void*)
{
    // Set before the bars are called, so that whatever reads frontDocument meanwhile sees the new
    // document. It can be null, hence the test of doc before full screen is considered.
    App().frontDocument = doc;
    if (HostFrameBars* bars = HostFrameBars::Get()) {
        if (!IsFullScreen()) bars->FrontDocDidChange(doc);
        // The panes' choices are per document in full screen too.
        bars->ShowPanesForFrontDoc();
    }
    if (doc && DocOpenView::TakeFullScreenOnActivation(doc))
        VX_ENTRY(gZevaDoriHFT, AVAppBeginFullScreen_Internal)(nullptr);
    CVxDocLog::Instance().MoveToFront(doc);
}

bool IsFrontPageView(AVPageView view)
{
    // The bars show one document's page and zoom, so views of background documents must not reach
    // them. A null view, or no front document, answers false before the viewer is asked.
    return view && App().frontDocument && VX_ENTRY(gZevaDoriHFT, AVPageViewGetAVDoc_Internal)(view) == App().frontDocument;
}

void CVxAVAppPageViewChanged(AVPageView view, ASInt32 flags, void*)
{
    HostFrameBars* bars = HostFrameBars::Get();
    if (!bars || !IsFrontPageView(view)) return;
    // The flags are tested bit by bit: 0x2 refreshes the page box, 0x8 the zoom, 0xA both, and 0x4
    // neither.
    if (flags & kPageChanged) bars->UpdatePageEdit(App().frontDocument);
    if (flags & kZoomChanged) bars->UpdateZoom(App().frontDocument);
}

void CVxAVAppActiveToolChanged(AVDoc doc, AVTool, AVTool tool, void*)
{
    if (HostFrameBars* bars = HostFrameBars::Get(); bars && doc && doc == App().frontDocument)
        bars->ActiveToolChanged(tool);
}

void CVxAVAppPDDocDidSave(PDDoc pdDoc, ASErrorCode error, void*)
{
    try {
        // A save that failed left the document under its old name.
        if (error) return;
        if (AVDoc doc = VX_ENTRY(gZevaDoriHFT, AVDocFromPDDoc_Internal)(pdDoc)) {
            // The first line is the front document's: another one saved (a copy that automatic
            // recovery or the session's end writes among them) keeps its own line's place.
            if (doc == App().frontDocument)
                CVxDocLog::Instance().ReplaceFirst(doc);
            else
                CVxDocLog::Instance().ReplaceLine(doc);
            // Also reached for a copy that recovery itself writes; DocumentSaved returns at once
            // then, because m_writingCopy is set.
            CVxAutoRecovery::Instance().DocumentSaved(doc);
        }
    } catch (...) {
        vx::LogHandledException(kSource, "CVxAVAppPDDocDidSave", __LINE__);
    }
}

bool IsOneOf(const char* key, std::initializer_list<std::string_view> keys)
{
    // Comparing with a string_view compares characters, not pointers. The key must not be null,
    // which CVxAVAppPreferenceChanged checks.
    for (std::string_view k : keys)
        if (k == key) return true;
    return false;
}

void RedrawFrontPageView()
{
    const AVDoc front = App().frontDocument;
    const AVPageView view = front ? VX_ENTRY(gZevaDoriHFT, AVDocGetPageView_Internal)(front) : nullptr;
    if (!view) return;
    // The area is invalidated first, so that DrawNow has something to paint.
    VX_ENTRY(gZevaDoriHFT, AVPageViewInvalidateRect_Internal)(view, nullptr);
    VX_ENTRY(gZevaDoriHFT, AVPageViewDrawNow_Internal)(view);
}

bool PreferenceBool(const char* key, bool defaultValue)
{
    return App().preferences.Bool(key, defaultValue);
}

void ApplyInfoBarPreference(const char* key)
{
    HostFrameBars* bars = HostFrameBars::Get();
    if (!bars) return;
    // The key doubles as the name of the condition to update, so a new condition only has to join
    // this list.
    if (IsOneOf(key, {"kPrefInterfaceShowInfoBarIfWebDAV", "kPrefInterfaceShowInfoBarIfDocContainsFormFields",
                      "kPrefInterfaceShowInfoBarIfJavaScriptDisabled", "kPrefInterfaceShowInfoBarIfDocCertified",
                      "kPrefInterfaceShowInfoBarIfFontEmbed", "kPrefInterfaceShowInfoBarIfDocSecured",
                      "kPrefInterfaceShowInfoBarIfDocScanned"}))
        bars->UpdateCondition(key, App().frontDocument);
    // This preference is no condition itself, but it decides whether the one about disabled
    // JavaScript applies, so that one is updated under its own name.
    if (std::strcmp(key, "kPrefDisableJavaScript") == 0)
        bars->UpdateCondition("kPrefInterfaceShowInfoBarIfJavaScriptDisabled", App().frontDocument);
    if (std::strcmp(key, "kPrefFormsHighlightFormFields") == 0)
        bars->SetHighlightFormFields(PreferenceBool(key, true));
}

void ApplyHistoryAndRecoveryPreference(const char* key)
{
    CVxDocumentHistory& history = CVxDocumentHistory::Instance();
    CVxAutoRecovery& recovery = CVxAutoRecovery::Instance();
    // Switching the preference on loads the history once; switching it off unloads nothing here.
    if (std::strcmp(key, CVxDocumentHistory::kRestorePreference) == 0 && !history.IsLoaded() &&
        CVxDocumentHistory::IsOn())
        history.Load();
    if (std::strcmp(key, "kPrefInterfaceHistoryListLength") == 0) history.Trim();
    if (std::strcmp(key, "kPrefInterfaceRecentlyUsedListLength") == 0 && App().setRecentFileListSize)
        App().setRecentFileListSize(App().preferences.Int(key, kRecentFileListLength));
    // Start and Stop return at once when there is nothing to change, so a repeated notification
    // does no harm.
    if (std::strcmp(key, "kPrefGeneralUseAutoRecovery") == 0) {
        if (PreferenceBool(key, false))
            recovery.Start();
        else
            recovery.Stop();
    }
    // While recovery is stopped a new interval needs no action, because Start reads it when it
    // registers its idle procedure.
    if (std::strcmp(key, "kPrefGeneralAutoRecoveryInterval") == 0 && recovery.IsRunning()) recovery.ChangeInterval();
}

void CVxAVAppPreferenceChanged(const char* cabinet, const char* key, void*)
{
    // The functions below pass the key to strcmp, so a null one must stop here.
    if (!cabinet || !key || std::strcmp(cabinet, kPreferences) != 0) return;
    ApplyInfoBarPreference(key);
    // These settings show on the page itself, so the front page is painted again; other documents
    // are left alone here.
    if (IsOneOf(key, {"kPrefGeneralDefaultUnits", "kPrefGridShow", "kPrefGridLineColor", "kPrefGridHeight",
                      "kPrefGridWidth", "kPrefGridLeftOffset", "kPrefGridTopOffset", "kPrefGridSubdivision",
                      "kPrefColorManagementEngine", "kPrefColorManagementRGB", "kPrefColorManagementCMYK",
                      "kPrefColorManagementGray"}))
        RedrawFrontPageView();
    ApplyHistoryAndRecoveryPreference(key);
}

struct Handler {
    ASInt32 selector;
    AVNotificationProc proc;
};

// The handlers take different parameters, while registration takes one procedure type. The cast
// checks nothing: a row that pairs a selector with a handler of another signature compiles and
// gets wrong arguments.
template <typename Proc>
AVNotificationProc AsProc(Proc proc)
{
    return reinterpret_cast<AVNotificationProc>(proc);
}

// In the order start-up registers them.
const Handler kHandlers[] = {
    {AVDocDidOpen_Selector, AsProc(&CVxAVAppAVDocDidOpen)},
    {AVDocClosed_Selector, AsProc(&CVxAVAppAVDocClosed)},
    {AVDocClosing_Selector, AsProc(&CVxAVAppAVDocClosing)},
    {FrontDocDidChange_Selector, AsProc(&CVxAVAppFrontDocDidChange)},
    {AVPageViewChanged_Selector, AsProc(&CVxAVAppPageViewChanged)},
    {AVDocActiveToolChanged_Selector, AsProc(&CVxAVAppActiveToolChanged)},
    {kPDDocDidSave, AsProc(&CVxAVAppPDDocDidSave)},
    {AVAppPreferenceChanged_Selector, AsProc(&CVxAVAppPreferenceChanged)},
};

}  // namespace

void RegisterHostNotificationHandlers()
{
    for (const Handler& handler : kHandlers)
        VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(handler.selector, QzGetOwnerIdentity(),
                                                                   handler.proc, nullptr);
}

void UnregisterHostNotificationHandlers()
{
    // Repeats the selector, owner, procedure and null client data of the registration, so a change
    // to one call belongs in the other too.
    for (const Handler& handler : kHandlers)
        VX_ENTRY(gZevaDoriHFT, AVAppUnregisterNotification_Internal)(handler.selector, QzGetOwnerIdentity(),
                                                                     handler.proc, nullptr);
}
