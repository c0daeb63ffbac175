/*
 * Carries one open PDF from opening to closing: the core document, the undo managers, the active
 * tool, the selection and the saves. OnOpenDocument sets these up and joins the program's list of
 * documents; PreCloseFrame takes them down while the core document is still there, and
 * DeleteContents closes it. Saves pass through the redaction plug-in's veto and reach
 * CVxAVDocSaver by way of Save. Most calls into the core or a plug-in are guarded, so that a
 * failure is logged and a default answer stands.
 */
#include "CVxAVDoc.h"

#include <wx/window.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cwctype>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "CVxAVDocActions.h"
#include "CVxAVDocFrame.h"
#include "CVxAVDocSaver.h"
#include "CVxAVPageView.h"
#include "CVxAVPageViewHistory.h"
#include "host/CVxAVPathName.h"
#include "CVxAVUndoManager.h"
#include "host/CVxDocManager.h"
#include "host/CVxRecentFileList.h"
#include "GUI/QzHostServices.h"
#include "host/HostApplication.h"
#include "host/HostErrorText.h"
#include "host/HostFrameBars.h"
#include "host/IsWebAddress.h"
#include "host/PlugInTableCells.h"
#include "NativePath.h"
#include "ProgramStringIds.h"
#include "Converters/CASText2CT.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzOwnerIdentity.h"
#include "Utf8.h"
#include "VxErrors.h"
#include "VxForeignErrors.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "model/StandardIds.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/AVNotifications.h"
#include "tables/CoreTable.h"
#include "tables/PDFEditReadTable.h"
#include "tables/PDModelTable.h"
#include "tables/PageContentTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ProgramCommandIds.h"

namespace {

constexpr const char* kSource = "CVxAVDoc";
// Making a scan searchable adds to it: a document that refuses new annotations is left alone.
constexpr ASInt32 kAnnotationObject = 6;
constexpr ASInt32 kCreateOperation = 2;
// Looked at between pages, so one slow page can run past it.
constexpr auto kSearchableBudget = std::chrono::seconds(1);

// One word on any line is enough; lines without words do not count.
bool HasWords(PDPageText text)
{
    const ASInt32 lines = VX_ENTRY(gPageContentHFT, PageContent_GetLineCount)(text);
    for (ASInt32 i = 0; i < lines; ++i)
        if (VX_ENTRY(gPageContentHFT, PageContent_GetLineWordCount)(VX_ENTRY(gPageContentHFT, PageContent_GetLine)(text, i)) > 0)
            return true;
    return false;
}

// Within a tenth of the page's width and height of every edge of the crop box, or beyond it.
bool CoversPage(const ASDoubleRect& crop, const ASDoubleRect& box)
{
    // For a crop box of 600 by 800 the tolerances are 60 and 80: a box whose left edge is 59
    // inside still covers the page, one at 60 does not.
    const double toleranceX = std::fabs(crop.right - crop.left) / 10;
    const double toleranceY = std::fabs(crop.top - crop.bottom) / 10;
    return (box.left < crop.left || box.left - crop.left < toleranceX) &&
           (box.right > crop.right || crop.right - box.right < toleranceX) &&
           (box.top > crop.top || crop.top - box.top < toleranceY) &&
           (box.bottom < crop.bottom || box.bottom - crop.bottom < toleranceY);
}

// A single object must cover the page by itself. Strips that cover it only together are not added
// up.
bool HasCoveringObject(PDPage page, PDPageText text)
{
    ASDoubleRect crop;
    VX_ENTRY(gPDModelHFT, PDModel_PageGetCropBox)(page, &crop);
    const ASInt32 count = VX_ENTRY(gPageContentHFT, PageContent_GetObjectCount)(text);
    for (ASInt32 i = 0; i < count; ++i) {
        ASDoubleRect box;
        VX_ENTRY(gPDFEditReadHFT, PDFEditRead_ElementGetBBox)(VX_ENTRY(gPageContentHFT, PageContent_GetObject)(text, i), &box);
        if (CoversPage(crop, box)) return true;
    }
    return false;
}
// Usage-log codes of a selection made and lost.
constexpr int kLogSelectionSet = 25;
constexpr int kLogSelectionLost = 26;

// The "Redact" plug-in's slots: 2 may veto a save, 3 tells whether redactions were applied.
constexpr int kRedactAllowsSaveSlot = 2;
constexpr int kRedactAppliedSlot = 3;
using RedactSaveProc = ASBool (*)(AVDoc doc);
using RedactAppliedProc = ASBool (*)(PDDoc doc);

// The "WorkSite" plug-in's slots: 23 tells whether it names documents, 13 gives a document's name.
constexpr int kWorkSiteNamesSlot = 23;
constexpr int kWorkSiteTitleSlot = 13;
using WorkSiteNamesProc = ASBool (*)();
using WorkSiteTitleProc = ASText (*)(ASPathName pathName);

// The name the document-management plug-in keeps for the file; nothing without one.
std::optional<std::wstring> ManagedTitle(const std::wstring& path)
{
    if (!gWorkSiteHFT.table || path.empty()) return std::nullopt;
    std::optional<std::wstring> title;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVDoc::SetTitle", [&] {
        if (!reinterpret_cast<WorkSiteNamesProc>(gWorkSiteHFT.table[kWorkSiteNamesSlot])()) return;
        const CVxAVPathName pathName(path);
        const ASText text = reinterpret_cast<WorkSiteTitleProc>(gWorkSiteHFT.table[kWorkSiteTitleSlot])(pathName.Get());
        if (!text) return;
        title = WideTextOf(text);
        // The text is ours to destroy, and the title has been copied out of it by now.
        VX_ENTRY(gASExtraHFT, ASExtra_TextDestroy)(text);
    });
    return title;
}

// Picks the message for an error code. Bits 16 to 23 hold the system that failed and the low 16
// bits the detail: a code of system kVxErrSysOS with detail 32 gives the "in use" text. A detail
// without a case of its own falls back to its system's general message.
int OpenFailureStringOf(ASErrorCode code)
{
    const int system = (code >> 16) & 0xFF, detail = code & 0xFFFF;
    switch (system) {
    case kVxErrSysFile: return detail == 11 ? ProgramStringIds::kTooManyFiles : ProgramStringIds::kDamagedBeyondRepair;
    case kVxErrSysParse: return detail == 1 ? ProgramStringIds::kUnsupportedOrDamaged : ProgramStringIds::kDamagedBeyondRepair;
    case kVxErrSysPDDoc:
        if (detail == 39) return ProgramStringIds::kOpenProtected;
        if (detail == 41) return ProgramStringIds::kUnsupportedSecurity;
        if (detail == 62) return ProgramStringIds::kNoPages;
        return ProgramStringIds::kCannotOpenDocument;
    case kVxErrSysOS:
        if (detail == 2 || detail == 3) return ProgramStringIds::kOpenMovedOrDeleted;
        if (detail == 5) return ProgramStringIds::kOpenNoPermission;
        if (detail == 32) return ProgramStringIds::kOpenInUse;
        return ProgramStringIds::kCannotOpenDocument;
    // A file system's own words: the WebDAV plug-in names why the server did not give the file.
    case kVxErrSysRegistered: return ProgramStringIds::kOpenFailedWithReason;
    // The blocked address is compared as a whole code, since its system has no case above.
    default: return code == kVxErrUrlBlocked ? ProgramStringIds::kOpenSiteBlocked : ProgramStringIds::kCannotOpenDocument;
    }
}

// Works character by character and keeps the length, which the comparisons of prefixes and
// suffixes below rely on.
std::wstring Lower(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return std::towlower(c); });
    return text;
}

// While a modal dialog is up the main window takes no input.
bool MainFrameIsModal()
{
    const auto* frame = reinterpret_cast<wxWindow*>(TheHostApplication().mainWindow);
    return frame && !frame->IsEnabled();
}

// One slot for the whole program. The open that takes the document empties it, so that the next
// open reads its path again.
PDDoc& PendingPDDoc()
{
    static PDDoc pending = nullptr;
    return pending;
}

}  // namespace

std::unique_ptr<vx::fw::DocumentTemplate> CVxAVDoc::NewDocumentTemplate()
{
    auto pdf = std::make_unique<vx::fw::DocumentTemplate>(
        L"PDF Files", L".pdf", [] { return std::make_unique<CVxAVDoc>(); },
        [](wxWindow* parent, vx::fw::Document& document) {
            // The cast holds because the template's own factory, just above, makes the documents
            // as CVxAVDoc.
            return new CVxAVPageView(parent, static_cast<CVxAVDoc&>(document));
        });
    pdf->SetFrameFactory(
        [](wxWindow* parent, vx::fw::Document& document) { return new CVxAVDocFrame(parent, document); });
    return pdf;
}

// The cabinet made here lives as long as the object; the destructor frees it last.
CVxAVDoc::CVxAVDoc()
    : m_cab(VX_ENTRY(gASExtraHFT, ASExtra_CabNew)()), m_viewHistory(std::make_unique<CVxAVPageViewHistory>(*this))
{
    m_infoBarMessages.fill(-1);
    m_infoBarMessages[0] = 0;
    AddCommands();
}

CVxAVDoc::~CVxAVDoc()
{
    // Its open failed after the core document opened (no window came of it): it leaves the
    // program's documents as a closed one does, and its file (and a lock taken for it) goes; a
    // core document handed in goes back to its owner.
    if (m_pdDoc) {
        // A core document that is still set means the usual close did not run. The handed-in
        // pointer is dropped between the two calls, so that DeleteContents announces the close
        // without closing what belongs to someone else.
        PreCloseFrame();
        if (m_pdDocHandedIn) m_pdDoc = nullptr;
        DeleteContents();
    }
    QZ_LOG_AND_GO_ON(kSource, "CVxAVDoc::~CVxAVDoc", [this] { VX_ENTRY(gASExtraHFT, ASExtra_CabDestroy)(m_cab); });
}

void CVxAVDoc::AddCommands()
{
    Commands().On(ProgramCommandIds::kSaveAsFlattened, [this](const vx::fw::CommandEvent&) { OnFileSaveAsFlattened(); });
    Commands().OnUpdate(vx::fw::StandardIds::FileSave, [this](vx::fw::CommandState& state) {
        state.Enable(TheHostApplication().frontDocument != nullptr && IsModified());
    });
}

// The document waits for the next OnOpenDocument, which takes it instead of opening the path. That
// path is then used only to word a failure.
void CVxAVDoc::SetPendingPDDoc(PDDoc pdDoc)
{
    PendingPDDoc() = pdDoc;
}

// Opens or takes over the core document, then sets up tool, history and undo. Any error raised on
// the way lands in the catch block, which reports it, undoes what was set up and answers false.
bool CVxAVDoc::OnOpenDocument(const std::wstring& path)
{
    if (MainFrameIsModal()) return false;
    try {
        if (PendingPDDoc()) {
            // Taken out of the slot at once and marked as handed in, so that no failure path
            // closes it.
            m_pdDoc = std::exchange(PendingPDDoc(), nullptr);
            m_pdDocHandedIn = true;
        } else {
            OpenCoreDocument(path);
        }
        // Raised like a core error, so that a document without pages takes the same way out as one
        // that cannot be read.
        if (VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(m_pdDoc) == 0)
            VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrNoPages, kSource, __LINE__, "CVxAVDoc::OnOpenDocument");
        VX_ENTRY(gZevaDoriHFT, AVDocSetActiveTool_Internal)(Handle(), TheHostApplication().tools.ToolForNewDocuments(),
                                                            1);
        m_viewHistory->Terminate();
        // Two managers are made, and m_currentUndo points at one of them without owning it. It
        // must therefore be cleared whenever they are destroyed.
        m_mainUndo = std::make_unique<CVxAVUndoManager>();
        m_alternateUndo = std::make_unique<CVxAVUndoManager>();
        m_currentUndo = m_mainUndo.get();
        // Done after the open, the page count and the tool have succeeded, so that a failure in
        // those leaves no handle of a dead document in the program's list.
        JoinOpenDocuments();
        RegisterUndoNotifications(true);
        return true;
    } catch (...) {
        const ASErrorCode code = vx::LogHandledException(kSource, "CVxAVDoc::OnOpenDocument", __LINE__);
        ReportOpenFailure(code, path);
        m_currentUndo = nullptr;
        m_mainUndo.reset();
        m_alternateUndo.reset();
        // With the pointer cleared, CloseCoreDocument has nothing to close and the owner keeps its
        // document.
        if (m_pdDocHandedIn) m_pdDoc = nullptr;
        CloseCoreDocument("CVxAVDoc::OnOpenDocument");
        return false;
    }
}

void CVxAVDoc::OpenCoreDocument(const std::wstring& path)
{
    // The core calls this entry back for an encrypted file. It is read from the table, as the
    // other viewer calls are.
    const PDAuthProc authorize = VX_ENTRY(gZevaDoriHFT, AVAuthOpen_Internal);
    // The program's document manager holds the file system and path name of the open.
    if (CVxDocManager* documents = CVxDocManager::Current()) {
        ASFileSys fileSys = nullptr;
        ASPathName pathName = nullptr;
        documents->GetOpenSaveParams(1, path, &fileSys, &pathName);
        m_pdDoc = VX_ENTRY(gPDModelHFT, PDModel_DocOpen)(pathName, fileSys, authorize, 1);
    } else {
        const CVxAVPathName pathName(path);
        m_pdDoc = VX_ENTRY(gPDModelHFT, PDModel_DocOpen)(pathName.Get(), pathName.FileSys(), authorize, 1);
    }
    // An open that gives no document without raising an error is turned into one, because the
    // caller goes on to use m_pdDoc unchecked.
    if (!m_pdDoc) VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrGeneral, kSource, __LINE__, "CVxAVDoc::OnOpenDocument");
}

void CVxAVDoc::JoinOpenDocuments()
{
    HostApplication& app = TheHostApplication();
    app.documents.Add(Handle());
    app.frontDocument = Handle();
}

// Words the failure for the user. The arguments must match the placeholders of each string: none
// for too many files, path and code for the general failure, path and reason for a file system's
// own words, and the path alone for the rest.
std::wstring CVxAVDoc::OpenFailureMessage(ASErrorCode code, const std::wstring& path)
{
    // With an error code passed in, is_directory answers false instead of throwing when the path
    // cannot be examined.
    std::error_code error;
    // The core refuses a folder as a file it may not read; the user is told what it is not.
    const bool folder = code == kVxErrAccessDenied && std::filesystem::is_directory(vx::NativePath::ToPath(path), error);
    const int id = folder ? ProgramStringIds::kUnsupportedOrDamaged : OpenFailureStringOf(code);
    if (id == ProgramStringIds::kTooManyFiles) return vx::fw::ModuleState::String(id);
    if (id == ProgramStringIds::kCannotOpenDocument) return vx::fw::ModuleState::FormatString(id, path.c_str(), static_cast<unsigned>(code));
    if (id == ProgramStringIds::kOpenFailedWithReason) return vx::fw::ModuleState::FormatString(id, path.c_str(), HostErrorText(code).c_str());
    return vx::fw::ModuleState::FormatString(id, path.c_str());
}

void CVxAVDoc::RegisterUndoNotifications(bool on)
{
    // Both directions walk the same list with the same owner and handle, so that what was
    // registered is exactly what is taken off.
    const auto entry = on ? VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)
                          : VX_ENTRY(gZevaDoriHFT, AVAppUnregisterNotification_Internal);
    const std::pair<ASInt32, AVNotificationProc> handlers[] = {
        {kPDDocWillSave, reinterpret_cast<AVNotificationProc>(&CVxAVUndoManager::DocWillSave)},
        {kPDDocDidSave, reinterpret_cast<AVNotificationProc>(&CVxAVUndoManager::DocDidSave)},
        {FrontDocDidChange_Selector, reinterpret_cast<AVNotificationProc>(&CVxAVUndoManager::FrontDocDidChange)},
    };
    // Each notification is guarded by itself: one that fails does not keep the others from being
    // handled.
    for (const auto& handler : handlers)
        QZ_LOG_AND_GO_ON(kSource, "CVxAVDoc::RegisterUndoNotifications",
                   [&] { entry(handler.first, QzGetOwnerIdentity(), handler.second, Handle()); });
}

void CVxAVDoc::ReportOpenFailure(ASErrorCode code, const std::wstring& path)
{
    QZ_LOG_AND_GO_ON(kSource, "CVxAVDoc::OnOpenDocument", [&] {
        const CCT2ASText message(OpenFailureMessage(code, path).c_str());
        VX_ENTRY(gZevaDoriHFT, AVAlertNoteW_Internal)(message.Get());
    });
    // Told once that the file is gone, the user is not offered it again.
    const CVxDocManager* documents = CVxDocManager::Current();
    auto* recent = documents ? dynamic_cast<CVxRecentFileList*>(documents->RecentFiles()) : nullptr;
    // Applies to details 2 and 3 of the operating system's errors. After other failures, such as a
    // file in use, the entry stays in the list for another try.
    if (recent && OpenFailureStringOf(code) == ProgramStringIds::kOpenMovedOrDeleted) recent->RemovePath(path);
}

// The pointer is cleared even when the core fails to close, so the close is attempted once. The
// function name passed in tells the log which path led here.
void CVxAVDoc::CloseCoreDocument(const char* function)
{
    if (!m_pdDoc) return;
    QZ_LOG_AND_GO_ON(kSource, function, [this] { VX_ENTRY(gPDModelHFT, PDModel_DocClose)(m_pdDoc); });
    m_pdDoc = nullptr;
}

void CVxAVDoc::OnCloseDocument()
{
    // Comes first, while the views and the core document are still there for the tool, the
    // selection and the closing action.
    PreCloseFrame();
    Document::OnCloseDocument();
}

// Takes down everything that needs the core document. The order matters: notifications go before
// the undo managers they serve, and the tool and the selection let go before the closing action
// and the broadcast.
void CVxAVDoc::PreCloseFrame()
{
    // Both OnCloseDocument and the destructor can come here; the second call does nothing.
    if (m_closing) return;
    m_closing = true;
    const BusyScope busy(*this);
    // The managers exist only if the open got as far as creating them; without them there are no
    // notifications to take off.
    if (m_mainUndo) RegisterUndoNotifications(false);
    m_currentUndo = nullptr;
    m_mainUndo.reset();
    m_alternateUndo.reset();
    QZ_LOG_AND_GO_ON(kSource, "CVxAVDoc::PreCloseFrame", [this] {
        if (m_activeTool && m_activeTool->Deactivate) m_activeTool->Deactivate(m_activeTool);
    });
    QZ_LOG_AND_GO_ON(kSource, "CVxAVDoc::PreCloseFrame", [this] { ClearSelection(0); });
    if (m_pdDoc) CVxAVDocActions::ProcessDocumentAction(*this, CVxAVDocActions::kWillClose);
    TheHostApplication().BroadcastNotification(AVDocClosing_Selector, Handle());
    m_viewHistory->Terminate();
}

void CVxAVDoc::DeleteContents()
{
    CloseCoreDocument("CVxAVDoc::DeleteContents");
    // Sent after the core document is closed, so listeners get the handle of a document whose
    // m_pdDoc is already null.
    TheHostApplication().BroadcastNotification(AVDocClosed_Selector, Handle());
}

std::wstring CVxAVDoc::SaveQuestion() const
{
    // A document with no path yet is named by its title, any other by its file name without the
    // folders.
    const std::wstring name = PathName().empty() ? Title() : vx::NativePath::FromPath(vx::NativePath::ToPath(PathName()).filename());
    return vx::fw::ModuleState::FormatString(ProgramStringIds::kSaveChangesQuestion, name.c_str());
}

// Answers whether the close may go on. Yes depends on the save succeeding, No lets the changes go,
// and anything else, including an alert that failed, keeps the document open.
bool CVxAVDoc::SaveModified()
{
    // Before the question, so that the question and the save both use the suffixed name.
    EnsureRedactedSuffix();
    if (!IsModified()) return true;
    switch (AskToSave()) {
    case kAnswerYes: return DoFileSave();
    case kAnswerNo: return true;
    default: return false;
    }
}

// An alert that cannot be shown keeps the document open: nothing unsaved is lost.
ASInt32 CVxAVDoc::AskToSave() const
{
    // Stays 0 when the alert fails, which SaveModified treats as neither yes nor no.
    ASInt32 answer = 0;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVDoc::SaveModified", [&] {
        // Kept in a variable because the parameters hold only a pointer to its text while the
        // alert is up.
        const CCT2ASText question(SaveQuestion().c_str());
        AVAlertParams params;
        params.iconType = kAVAlertIconQuestion;
        params.message = question.Get();
        params.buttonSet = kAVAlertButtonsYesNoCancel;
        answer = VX_ENTRY(gZevaDoriHFT, AVAlertWithParams_Internal)(&params);
    });
    return answer;
}

// Gives a document with applied redactions a path of its own, so that a save does not go to the
// original's name. A name that has the suffix already, in any case of letters, is left alone, so
// repeated calls do not pile suffixes up.
void CVxAVDoc::EnsureRedactedSuffix()
{
    if (!RedactionsApplied("CVxAVDoc::EnsureRedactedSuffix")) return;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVDoc::EnsureRedactedSuffix", [this] {
        std::wstring name = PathName();
        if (name.empty()) name = Title();
        if (name.empty()) name = vx::fw::ModuleState::String(ProgramStringIds::kUntitled);
        const std::wstring suffix = vx::fw::ModuleState::String(ProgramStringIds::kRedactedSuffix);
        if (name.size() >= suffix.size() && Lower(name.substr(name.size() - suffix.size())) == Lower(suffix)) return;
        // Only the file name's extension goes: a dot in a folder or host name stays.
        const size_t dot = name.rfind(L'.');
        const size_t slash = name.find_last_of(L"/\\");
        // In "docs/v1.2/report" the last dot is at 7 and the last slash at 9, so nothing is cut
        // and the suffix goes after "report".
        if (dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash)) name.erase(dot);
        SetPathName(name + suffix);
    });
}

void CVxAVDoc::SetTitle(std::wstring title)
{
    static const std::wstring kUrlStart = L"http", kPdfEnd = L".pdf";
    if (Lower(title).starts_with(kUrlStart))
        title.erase(0, title.rfind(L'/') + 1);
    else if (std::optional<std::wstring> managed = ManagedTitle(PathName()))
        title = std::move(*managed);
    // The last part of a web address is named as its file system names it, its escapes read.
    if (IsWebAddress(PathName()) && PathName().ends_with(L"/" + title)) title = FileSystemName("CVxAVDoc::SetTitle").value_or(title);
    // The comparison ignores case, so "Plan.PDF" becomes "Plan"; other extensions stay.
    if (title.size() >= kPdfEnd.size() && Lower(title.substr(title.size() - kPdfEnd.size())) == kPdfEnd)
        title.erase(title.size() - kPdfEnd.size());
    Document::SetTitle(std::move(title));
}

// Asks the file system that holds the open file what the file is called. No document, no file, a
// nonzero answer and a failure all give an empty result, and callers supply their own fallback.
std::optional<std::wstring> CVxAVDoc::FileSystemName(QzCaller caller) const
{
    std::optional<std::wstring> name;
    const ASFile file = m_pdDoc ? VX_ENTRY(gPDModelHFT, PDModel_DocGetFile)(m_pdDoc) : nullptr;
    if (!file) return name;
    QzLogAndGoOn(kSource, caller.function, caller.line, [&] {
        const CVxAVPathName pathName(VX_ENTRY(gASHFT, AS_FileGetFileSys)(file), VX_ENTRY(gASHFT, AS_FileAcquirePathName)(file));
        const ASText text = VX_ENTRY(gASExtraHFT, ASExtra_TextNew)();
        if (VX_ENTRY(gASHFT, AS_FileSysGetNameAsASText)(pathName.FileSys(), pathName.Get(), text) == 0) name = WideTextOf(text);
        VX_ENTRY(gASExtraHFT, ASExtra_TextDestroy)(text);
    });
    return name;
}

bool CVxAVDoc::FileIsReadOnly() const
{
    bool readOnly = false;
    const ASFile file = m_pdDoc ? VX_ENTRY(gPDModelHFT, PDModel_DocGetFile)(m_pdDoc) : nullptr;
    if (!file) return readOnly;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVDoc::DoFileSave", [&] {
        const CVxAVPathName pathName(VX_ENTRY(gASHFT, AS_FileGetFileSys)(file), VX_ENTRY(gASHFT, AS_FileAcquirePathName)(file));
        // A file system may leave this procedure out; its files then count as writable, as they do
        // when the query fails.
        if (!pathName.FileSys()->getItemProps) return;
        ASFileSysItemPropsRec props;
        readOnly = VX_ENTRY(gASHFT, AS_FileSysGetItemProps)(pathName.FileSys(), pathName.Get(), &props) == 0 && props.isReadOnly;
    });
    return readOnly;
}

// The first page view among the document's views, or null while there is none. Callers must expect
// null.
CVxAVPageView* CVxAVDoc::GetPageView() const
{
    for (vx::fw::DocumentViewLink* view : Views())
        if (auto* pageView = dynamic_cast<CVxAVPageView*>(view)) return pageView;
    return nullptr;
}

AVPageView CVxAVDoc::GetAVPageView() const
{
    CVxAVPageView* view = GetPageView();
    return view ? view->Handle() : nullptr;
}

// Switches tools: the old one is deactivated while it is still the active one, then remembered as
// the previous tool. A null tool stands for the program's default tool. The change is announced
// when there was a tool before, so the first one set causes no broadcast.
void CVxAVDoc::SetActiveTool(AVTool tool, ASBool persistent)
{
    if (m_activeTool && m_activeTool->Deactivate) m_activeTool->Deactivate(m_activeTool);
    m_previousTool = m_activeTool;
    m_previousPersistent = m_activePersistent;
    m_activeTool = tool ? tool : TheHostApplication().tools.GetDefaultTool();
    m_activePersistent = persistent;
    if (m_activeTool && m_activeTool->Activate) m_activeTool->Activate(m_activeTool, persistent);
    if (m_previousTool)
        TheHostApplication().BroadcastNotification(AVDocActiveToolChanged_Selector, Handle(), m_previousTool, tool);
}

// The server of the current selection answers first. Without one, the type comes from the server
// the active tool names, so there can be a type before anything is selected.
Atom CVxAVDoc::GetSelectionType() const
{
    if (m_selectionServer && m_selectionServer->GetType) return m_selectionServer->GetType();
    if (m_activeTool && m_activeTool->GetSelectionServer) {
        const AVSelectionServer named = m_activeTool->GetSelectionServer(m_activeTool, Handle());
        if (named && named->GetType) return named->GetType();
    }
    return kNoAtom;
}

ASBool CVxAVDoc::SetSelection(Atom type, void* data, ASBool highlight)
{
    LogSelection(type, kLogSelectionSet);
    // An old server hears it loses the selection even when its data word is 0.
    if (m_selectionServer) ClearSelection(highlight);
    // Stored after the old selection is cleared, because ClearSelection empties both fields and
    // would wipe the new data.
    m_selection = data;
    m_selectionServer = TheHostApplication().selectionServers.GetSelectionServerByType(type);
    if (m_selectionServer && m_selectionServer->GettingSelection)
        m_selectionServer->GettingSelection(Handle(), data, highlight);
    return 1;
}

ASBool CVxAVDoc::ClearSelection(ASBool highlight)
{
    if (!m_selectionServer) return 1;
    // Both fields are emptied before the server is told. If its procedure clears the selection
    // again, that call finds no server and returns.
    void* data = std::exchange(m_selection, nullptr);
    const AVSelectionServer server = std::exchange(m_selectionServer, nullptr);
    if (!server->LosingSelection) return 1;
    server->LosingSelection(Handle(), data, highlight);
    // Logged for servers that were told of the loss and can name their type.
    if (server->GetType) LogSelection(server->GetType(), kLogSelectionLost);
    return 1;
}

// Needs a data word that is not null and a server with both copy procedures; its CanCopy must
// answer exactly 1. Otherwise nothing is copied and nothing is reported.
void CVxAVDoc::CopySelection()
{
    if (!m_selection) return;
    const AVSelectionServer server = TheHostApplication().selectionServers.GetSelectionServerByType(GetSelectionType());
    if (server && server->CanCopy && server->Copy && server->CanCopy(Handle(), m_selection) == 1)
        server->Copy(Handle(), m_selection);
}

void CVxAVDoc::LogSelection(Atom type, int code)
{
    QZ_LOG_AND_GO_ON(kSource, "CVxAVDoc::LogSelection", [&] {
        const char* name = VX_ENTRY(gCoreHFT, Core_AtomToString)(type);
        // A type without a name is logged as an empty one, and bytes that are not valid UTF-8 are
        // replaced.
        QzLogUsageAction(vx::Utf8::ToWide(name ? name : "", vx::Utf8Policy::Replace), code);
    });
}

bool CVxAVDoc::IsModified() const
{
    if (!m_pdDoc) return false;
    // A temporary document counts as modified even when untouched, so that closing it asks whether
    // to keep it.
    return IsTemporary() || (CoreFlags("CVxAVDoc::IsModified") & kPDDocNeedsSave) != 0;
}

ASInt32 CVxAVDoc::IsTemporary() const
{
    return (CoreFlags("CVxAVDoc::IsTemporary") & kPDDocIsTemporary) ? 1 : 0;
}

// Reads the flags under the caller's name, so that the log shows who asked. Without a core
// document or after a failure they are 0, which reads as neither modified nor temporary.
ASInt32 CVxAVDoc::CoreFlags(QzCaller caller) const
{
    ASInt32 flags = 0;
    if (m_pdDoc) QzLogAndGoOn(kSource, caller.function, caller.line, [&] { flags = VX_ENTRY(gPDModelHFT, PDModel_DocGetFlags)(m_pdDoc); });
    return flags;
}

// The value 1 sets the temporary bit together with the need for a full save. Any other value
// clears the temporary bit alone, and the full save stays due.
void CVxAVDoc::SetTemporary(ASInt32 flag)
{
    try {
        // The core's set entry only adds bits: the temporary bit goes through its clear entry.
        if (flag == 1)
            VX_ENTRY(gPDModelHFT, PDModel_DocSetFlags)(m_pdDoc, kPDDocRequiresFullSave | kPDDocIsTemporary);
        else
            VX_ENTRY(gPDModelHFT, PDModel_DocClearFlags)(m_pdDoc, kPDDocIsTemporary);
    } catch (...) {
        // Logged and passed on: here the caller learns of the failure.
        vx::RethrowGuarded(kSource, "CVxAVDoc::SetTemporary", __LINE__);
    }
}

// Once redactions are applied, a plain Save becomes a Save As, so that the file they came from is
// not written over without a choice of name.
void CVxAVDoc::OnFileSave()
{
    if (RedactionsApplied("CVxAVDoc::OnFileSave")) {
        SaveAs(false);
        return;
    }
    CVxDocManager::CloseBackstageView();
    DoFileSave();
}

void CVxAVDoc::SaveAs(bool flattened)
{
    EnsureRedactedSuffix();
    // RedactAllowsSave reads the plug-in's table without a check, so the table must be tested
    // first. No plug-in means no veto.
    if (gRedactHFT.table && !RedactAllowsSave("CVxAVDoc::SaveAs")) return;
    // The empty path makes DoSave ask for one. The function passed along carries the flatten
    // choice to Save, which OnSaveDocument could not do.
    DoSave(std::wstring(), [this, flattened](const std::wstring& path) { return Save(path, true, flattened); });
}

// Decides where a plain save goes: the plug-in's veto first, then web files, then temporary
// documents, and last the framework's own save to the current path. False means nothing was saved,
// and SaveModified then stops the close.
bool CVxAVDoc::DoFileSave()
{
    if (gRedactHFT.table && !RedactAllowsSave("CVxAVDoc::DoFileSave")) return false;
    // The prefix takes in https as well.
    if (Lower(PathName()).starts_with(L"http")) {
        // What its server keeps read-only is saved elsewhere, and nothing is sent to it.
        if (!FileIsReadOnly()) return DoSave(PathName());
        // The alert shows the file system's name for the file, or the full address if there is
        // none.
        const std::wstring name = FileSystemName("CVxAVDoc::DoFileSave").value_or(PathName());
        QzAlertNote(vx::fw::ModuleState::FormatString(ProgramStringIds::kSaveReadOnlyPlace, name.c_str()));
        return DoSave(std::wstring());
    }
    // A temporary document's file is ours: its first save asks for a name, and a cancelled
    // dialog leaves the path as it was.
    if (IsTemporary()) return DoSave(std::wstring());
    return Document::DoFileSave();
}

void CVxAVDoc::CannotSaveInPlace()
{
    const std::wstring name = vx::NativePath::FromPath(vx::NativePath::ToPath(PathName()).filename());
    QzAlertNote(vx::fw::ModuleState::FormatString(ProgramStringIds::kSaveFolderNotWritable, name.c_str()));
}

// The file as the user knows it. For a temporary document this is the original recorded by the
// frame bars; without a record, or for any other document, it is the document's own path.
std::wstring CVxAVDoc::UserFile() const
{
    HostFrameBars* bars = IsTemporary() ? HostFrameBars::Get() : nullptr;
    const std::wstring original = bars ? bars->OriginalFile(Handle()) : std::wstring();
    return original.empty() ? PathName() : original;
}

// The framework's ordinary save comes through here, as neither Save As nor flattened.
bool CVxAVDoc::OnSaveDocument(const std::wstring& path)
{
    return Save(path, false, false);
}

bool CVxAVDoc::Save(const std::wstring& path, bool saveAs, bool flatten)
{
    // Stays in force until the saver has returned, whatever the outcome.
    const BusyScope busy(*this);
    return CVxAVDocSaver(*this, saveAs, flatten).Save(path);
}

// Without the plug-in, without a core document or after a failed call, no redactions are reported
// and saves take their usual way.
bool CVxAVDoc::RedactionsApplied(QzCaller caller) const
{
    if (!gRedactHFT.table || !m_pdDoc) return false;
    bool applied = false;
    QzLogAndGoOn(kSource, caller.function, caller.line, [&] {
        applied = reinterpret_cast<RedactAppliedProc>(gRedactHFT.table[kRedactAppliedSlot])(m_pdDoc) != 0;
    });
    return applied;
}

// The caller must have checked that the plug-in's table is there. The answer starts as true, so a
// call that fails does not block the save.
bool CVxAVDoc::RedactAllowsSave(QzCaller caller)
{
    bool allowed = true;
    QzLogAndGoOn(kSource, caller.function, caller.line, [&] {
        allowed = reinterpret_cast<RedactSaveProc>(gRedactHFT.table[kRedactAllowsSaveSlot])(Handle()) != 0;
    });
    return allowed;
}

void CVxAVDoc::SetRevision(std::wstring signer, CosObj signature)
{
    m_revisionSigner = std::move(signer);
    m_revisionSignature = signature;
}

bool CVxAVDoc::TakeJavaScriptInitialization()
{
    // Raises the flag and answers from its old value: true for the first caller, false for every
    // later one.
    return !std::exchange(m_javaScriptInitialized, true);
}

// Tells a scan from a document with text. The answer is false only if annotations may be added,
// one object covers the first page, and every page looked at was read and had no words. All
// doubtful cases answer true, so that a document is not called a scan by mistake.
bool CVxAVDoc::HasSearchableText() const
{
    if (!m_pdDoc) return true;
    bool searchable = true;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVDoc::HasSearchableText", [&] {
        // A nonzero answer is a refusal and leaves the result at true.
        if (VX_ENTRY(gPDModelHFT, PDModel_DocPermRequest)(m_pdDoc, kAnnotationObject, kCreateOperation, nullptr) != 0) return;
        const auto deadline = std::chrono::steady_clock::now() + kSearchableBudget;
        // Limits the test to the first pages; a long document is judged by them alone.
        const ASInt32 pages = std::min(VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(m_pdDoc), kSearchablePages);
        bool covered = false;
        for (ASInt32 i = 0; i < pages && std::chrono::steady_clock::now() < deadline; ++i) {
            const PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(m_pdDoc, i);
            bool words = false;
            // A page whose text cannot be read ends the test: the document is not called scanned.
            const bool read = QZ_GUARDED(kSource, "CVxAVDoc::HasSearchableText", [&] {
                const PDPageText text = VX_ENTRY(gPageContentHFT, PageContent_GetPageText)(page);
                words = HasWords(text);
                // Looked for on the first page alone, and only if it has no words. Later pages can
                // still overturn the result by having words.
                if (!words && i == 0) covered = HasCoveringObject(page, text);
            });
            // Reached even when reading the page failed, since the guard above holds the error, so
            // each acquired page is released.
            VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);
            if (words || !read) return;
        }
        // With a covered first page and no words on pages 0 to 2 of a three-page file, this gives
        // false. If time runs out earlier, the pages seen so far decide; a file with no pages
        // stays true.
        searchable = !covered;
    });
    return searchable;
}
