/*
 * Finds text in the front document, forwards or backwards, and selects and scrolls to each match.
 * One shared search record keeps the library's search handle between commands, so repeated presses
 * continue from the last match; Find starts a new record when the document, text or options
 * differ. FindNext steps the handle and ShowMatch presents the result. RegisterNotifications must
 * have run for the record to be dropped when the front document changes or a document closes. The
 * find options popup is separate state, closed by a command, by dismissal or by a timer.
 */
#include "CVxAVSearchCommands.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <utility>

#include <wx/app.h>
#include <wx/textdlg.h>
#include <wx/timer.h>

#include "CVxAVDoc.h"
#include "CVxAVDocSelectionServerText.h"
#include "CVxAVPageView.h"
#include "CVxFindOptionsDlg.h"
#include "host/HostApplication.h"
#include "PreferenceFlag.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzOwnerIdentity.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/AVNotifications.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/PopupDialog.h"
#include "ProgramCommandIds.h"

namespace {

constexpr const char* kSource = "CVxAVSearchCommands";
constexpr int kSearchedString = 226, kNotFoundString = 227;
// A step that ends sooner runs without looking for Escape: the look would take the keys waiting
// behind it, the next presses of find next among them, which instead wait their turns.
constexpr auto kEscapeLookAfter = std::chrono::milliseconds(150);
// Set before each library step and read by Cancel, whose client data carries only the cancelled
// flag.
std::chrono::steady_clock::time_point s_stepStart;
// The order is that of Options: FindNext takes index 0 as whole words and index 1 as case
// sensitive.
constexpr const char* kOptionKeys[] = {"kFindTextWholeWords", "kFindTextCaseSensitive", "kFindTextIncludeBookmarks",
                                       "kFindTextIncludeComments"};

using Options = std::array<ASInt32, 4>;

struct Search {
    CVxAVDoc* document = nullptr;
    std::wstring text;
    Options options{};
    // Stays 1 once this search has matched, which decides the note shown when no further match
    // comes.
    ASInt32 found = 0;
    // Its address goes to the library as Cancel's client data, so the record must stay in place
    // during a step.
    int cancelled = 0;
    PDTextSearch handle = nullptr;
};
Search s_search;
CVxAVSearchCommands::FindBox s_findBox;
// The text last asked for, without a find box.
std::wstring s_askedText;
// Open from the options command until the options dialog goes.
vx::fw::PopupDialog* s_optionsPopup = nullptr;
// The options open this far from the find box's top-left corner, and close by themselves this
// long after they opened, or later when the pointer is over them then.
const wxPoint kOptionsOffset(-2, -76);
constexpr int kOptionsAutoCloseMs = 2000;

AVNotificationProc Proc(auto proc)
{
    return reinterpret_cast<AVNotificationProc>(proc);
}

Options ReadOptions()
{
    Options options{};
    for (size_t i = 0; i < options.size(); ++i) options[i] = PreferenceFlag("kFindText", kOptionKeys[i], false) ? 1 : 0;
    return options;
}

void Note(int stringId)
{
    CCT2ASText message(vx::fw::ModuleState::String(stringId).c_str());
    VX_ENTRY(gZevaDoriHFT, AVAlertNoteW_Internal)(message.Get());
}

void OnFrontDocDidChange(AVDoc doc, void*)
{
    // In full screen a change of front document leaves the search alone; Find still starts afresh
    // if it is then given another document.
    if (!VX_ENTRY(gZevaDoriHFT, AVAppIsFullScreen_Internal)()) CVxAVSearchCommands::FrontDocDidChange(CVxAVDoc::FromHandle(doc));
}

void OnDocClosing(AVDoc, void*)
{
    CVxAVSearchCommands::FrontDocWillClose();
}

// The options go (and store their boxes) once the window is gone.
void CloseFindOptions()
{
    // s_optionsPopup stays set until the dialog's own callback clears it, so a second request can
    // arrive in between; the check keeps the popup from being destroyed twice.
    if (s_optionsPopup && !wxTheApp->IsScheduledForDestruction(s_optionsPopup)) s_optionsPopup->Destroy();
}

wxTimer& OptionsAutoClose()
{
    // Made on first use, not during static initialisation, and then kept for later popups. The
    // timer is one-shot, so a pointer over the popup at 2000 ms means another look 2000 ms later.
    static wxTimer* timer = [] {
        auto* made = new wxTimer;
        made->Bind(wxEVT_TIMER, [made](wxTimerEvent&) {
            if (!s_optionsPopup) return;
            if (s_optionsPopup->GetScreenRect().Contains(wxGetMousePosition()))
                made->StartOnce(kOptionsAutoCloseMs);
            else
                CloseFindOptions();
        });
        return made;
    }();
    return *timer;
}

}  // namespace

void CVxAVSearchCommands::SetFindBox(FindBox box)
{
    s_findBox = std::move(box);
}

void CVxAVSearchCommands::RegisterNotifications()
{
    void* owner = QzGetOwnerIdentity();
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(FrontDocDidChange_Selector, owner,
                                                              Proc(&OnFrontDocDidChange), nullptr);
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(AVDocClosing_Selector, owner, Proc(&OnDocClosing), nullptr);
}

std::wstring CVxAVSearchCommands::FindText(bool ask)
{
    // With a find box its text is used as it is, and ask has no effect.
    if (s_findBox.text) return s_findBox.text();
    if (ask || s_askedText.empty()) {
        wxWindow* main = reinterpret_cast<wxWindow*>(TheHostApplication().mainWindow);
        const wxString text = wxGetTextFromUser(L"Find:", L"Find", s_askedText, main);
        if (!text.empty()) s_askedText = text.ToStdWstring();
        // Cancelling and entering nothing look the same here: both end the request, while
        // s_askedText keeps the earlier text as the next prompt's default.
        if (text.empty()) return {};
    }
    return s_askedText;
}

void CVxAVSearchCommands::OnSearchID(int id)
{
    const AVDoc front = TheHostApplication().frontDocument;
    if (!front) return;
    CVxAVDoc& doc = *CVxAVDoc::FromHandle(front);
    if (id == ProgramCommandIds::kFindPrevious) Find(doc, false, FindText(false));
    else if (id == ProgramCommandIds::kFindNext || id == ProgramCommandIds::kFindBox) Find(doc, true, FindText(false));
    else if (id == ProgramCommandIds::kFocusFindBox && !s_findBox.text) Find(doc, true, FindText(true));
    else if (id == ProgramCommandIds::kFindOptions) ToggleFindOptions();
    if (s_findBox.focus) s_findBox.focus();
}

void CVxAVSearchCommands::ToggleFindOptions()
{
    if (s_optionsPopup) return CloseFindOptions();
    wxWindow* owner = TheHostApplication().MainWindow();
    if (!owner) return;
    auto* popup = new vx::fw::PopupDialog(owner, [](wxWindow* parent) {
        return new CVxFindOptionsDlg(parent, &CloseFindOptions, [] {
            // Runs when the dialog goes, however it was closed; stopping the timer keeps an old
            // countdown from closing a popup opened later.
            s_optionsPopup = nullptr;
            OptionsAutoClose().Stop();
        });
    });
    popup->SetDismissHandler(&CloseFindOptions);
    s_optionsPopup = popup;
    // Without a find box the main window's bottom-left corner stands in. A box at (900, 700) opens
    // the popup at (898, 624).
    const wxRect box = s_findBox.screenRect ? s_findBox.screenRect() : wxRect(owner->GetScreenRect().GetBottomLeft(), wxSize());
    popup->ShowAt(box.GetTopLeft() + kOptionsOffset);
    OptionsAutoClose().StartOnce(kOptionsAutoCloseMs);
}

bool CVxAVSearchCommands::IsFindOptionsOpen()
{
    return s_optionsPopup != nullptr;
}

void CVxAVSearchCommands::UpdateSearchID(int id, bool& enabled)
{
    const bool document = TheHostApplication().frontDocument != nullptr;
    if (id == ProgramCommandIds::kFindPrevious || id == ProgramCommandIds::kFindNext)
        enabled = document && (s_findBox.text ? !s_findBox.text().empty() : true);
    else
        enabled = document;
}

void CVxAVSearchCommands::Find(CVxAVDoc& doc, bool forward, const std::wstring& text)
{
    // A document already closing would leave the search holding it once gone.
    if (text.empty() || doc.IsClosing()) return;
    const Options options = ReadOptions();
    if (&doc != s_search.document || text != s_search.text || options != s_search.options) {
        // Forget clears the whole record and keeps only the document, so the text and options must
        // be stored after it.
        Forget(&doc, "CVxAVSearchCommands::Find");
        s_search.text = text;
        s_search.options = options;
    }
    bool matched = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVSearchCommands::Find", [&] { matched = FindNext(forward); });
    // A cancelled search ends silently, since the user stopped it.
    if (matched || s_search.cancelled) return;
    Note(s_search.found ? kSearchedString : kNotFoundString);
}

bool CVxAVSearchCommands::FindNext(bool forward)
{
    CVxAVDoc* doc = s_search.document;
    if (!doc || !doc->GetPDDoc()) return false;
    const PDDoc pdDoc = doc->GetPDDoc();
    s_search.cancelled = 0;
    void* monitorData = nullptr;
    ProgressMonitorProcs* monitor = VX_ENTRY(gZevaDoriHFT, AVAppGetDocProgressMonitor_Internal)(&monitorData);
    // A new search starts from the page shown; a running one goes on from its last match.
    std::optional<ASInt32> startPage;
    // The handle carries the position, so it is made once per search. startPage is set only here,
    // which is why a continued search passes over nothing; without a page view the first match
    // counts, wherever it is.
    if (!s_search.handle) {
        const ASInt32 bits = (s_search.options[0] ? kPDSearchWholeWords : 0) | (s_search.options[1] ? kPDSearchCaseSensitive : 0);
        const ASInt32 last = VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(pdDoc) - 1;
        s_search.handle = VX_ENTRY(gPDModelHFT, PDModel_TextSearchCreate)(pdDoc, 0, last, s_search.text.c_str(), bits);
        if (const CVxAVPageView* view = doc->GetPageView()) startPage = view->GetPageNum();
    }
    // Both directions step the same handle, so turning round goes on from the current match.
    const auto step = forward ? VX_ENTRY(gPDModelHFT, PDModel_TextSearchFindNext)
                              : VX_ENTRY(gPDModelHFT, PDModel_TextSearchFindPrevious);
    const auto next = [&] {
        PDText found = nullptr;
        s_stepStart = std::chrono::steady_clock::now();
        step(pdDoc, s_search.handle, &found, monitor, monitorData, &Cancel, &s_search.cancelled);
        return found;
    };
    PDText found = next();
    bool passedOver = false;
    // The whole document is searched from its first page (its last going back): matches before
    // the page shown are passed over, and when none lies beyond it the search wraps round.
    while (found && startPage && (forward ? Page(found) < *startPage : Page(found) > *startPage)) {
        // A match that is passed over is not shown, so it is destroyed here before the next one is
        // fetched.
        VX_ENTRY(gPDModelHFT, PDModel_PDTextDestroy)(found);
        passedOver = true;
        found = next();
    }
    // With matches on pages 1 and 3 and page 5 shown, going forward passes over both and then gets
    // null; this further step takes the match on page 1. If nothing was passed over there is
    // nothing to return to.
    if (!found && passedOver && !s_search.cancelled) found = next();
    if (!found) return false;
    s_search.found = 1;
    ShowMatch(*doc, found);
    return true;
}

ASInt32 CVxAVSearchCommands::Page(PDText text)
{
    return VX_ENTRY(gPDModelHFT, PDModel_PDTextGetPageNumber)(text);
}

void CVxAVSearchCommands::ShowMatch(CVxAVDoc& doc, PDText found)
{
    CVxAVPageView* view = doc.GetPageView();
    const ASInt32 page = Page(found);
    // The page is turned before the match is measured, so a match that the turn already brought
    // into view needs no scrolling.
    if (view) VX_ENTRY(gZevaDoriHFT, AVPageViewGoTo_Internal)(view->Handle(), std::clamp(page, 0, view->PageRecordCount() - 1));
    doc.SetSelection(CVxAVDocSelectionServerText::Type(), found, 1);
    if (!view) return;
    ASDoubleRect bounds{};
    VX_ENTRY(gPDModelHFT, PDModel_PDTextGetBoundingRect)(found, &bounds);
    view->SetPageNum(page);
    AVDevRect m{}, a{};
    view->RectToDevice(&bounds, &m);
    view->GetAperture(&a);
    // The comparisons are strict: a match that touches an edge of the aperture counts as not fully
    // shown.
    if (m.left > a.left && m.right < a.right && m.top > a.top && m.bottom < a.bottom) return;
    // Leaves a quarter of the aperture above the match for context: with a height of 800 and the
    // match's top at 1000, the view scrolls to 800.
    view->ScrollTo(m.left, m.top - (a.bottom - a.top) / 4, CVxAVPageView::kRedrawLater);
    view->PumpPaintMessages();
}

ASBool CVxAVSearchCommands::Cancel(void* clientData)
{
    // The flag is left untouched here, which is right because FindNext cleared it before the first
    // step.
    if (std::chrono::steady_clock::now() - s_stepStart < kEscapeLookAfter) return 0;
    void* appData = nullptr;
    const AVCancelProc cancel = VX_ENTRY(gZevaDoriHFT, AVAppGetCancelProc_Internal)(&appData);
    // The answer goes both to the library, which stops on it, and to the flag, by which Find tells
    // a cancelled search from a fruitless one.
    const int cancelled = cancel && cancel(appData) ? 1 : 0;
    *static_cast<int*>(clientData) = cancelled;
    return cancelled;
}

void CVxAVSearchCommands::Forget(CVxAVDoc* doc, const char* function)
{
    if (s_search.handle) {
        // The handle leaves the record before it is destroyed, so a failure or a nested call
        // cannot destroy it a second time.
        PDTextSearch handle = std::exchange(s_search.handle, nullptr);
        const PDDoc pdDoc = s_search.document ? s_search.document->GetPDDoc() : nullptr;
        QZ_LOG_AND_GO_ON(kSource, function, [&] { VX_ENTRY(gPDModelHFT, PDModel_TextSearchDestroy)(pdDoc, handle); });
    }
    s_search = Search{};
    s_search.document = doc;
}

void CVxAVSearchCommands::FrontDocDidChange(CVxAVDoc* doc)
{
    Forget(doc, "CVxAVSearchCommands::FrontDocDidChange");
}

void CVxAVSearchCommands::FrontDocWillClose()
{
    // The closing document is not compared with the searched one: any close ends the search, and
    // the next Find starts again from the page shown.
    Forget(nullptr, "CVxAVSearchCommands::FrontDocWillClose");
}
