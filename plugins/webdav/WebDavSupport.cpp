#include "WebDavSupport.h"

#include "CQzProgressBarCtrl.h"
#include "CWebDav.h"
#include "DavCapabilities.h"
#include "DavFailureCause.h"
#include "DavVersionCheck.h"
#include "Utf8.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/QzGuard.h"
#include "VxErrors.h"
#include "VxRaise.h"
#include "WebDavErrors.h"
#include "WebDavJobData.h"
#include "WebDavStringIds.h"
#include "WebDavStrings.h"
#include "tables/ASTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char kSource[] = "WebDavSupport.cpp";
constexpr int kLocked = 423;
constexpr int kMethodNotAllowed = 405;
constexpr int kNotImplemented = 501;
// The lines the log names for these steps, whatever line of this file makes them.
constexpr int kNotFoundReportLine = 184;
constexpr int kNotFoundRaiseLine = 185;
constexpr int kFileExistLogLine = 145;
constexpr int kReportLine = 127;

// A message of the plug-in's own as a new core error, reported and raised.
[[noreturn]] void RaiseText(const std::wstring& text, const char* function, int line)
{
    const std::string message = vx::Utf8::FromWide(text, vx::Utf8Policy::Replace);
    const ASErrorCode code = QZ_CALL(gASHFT, AS_RegisterErrorString)(4, message.c_str());
    RaiseWebDavMessage(message, code, 0, kSource, line, function);
}

// The document to open is not on the server: the plug-in's text for that, as an unexpected status.
[[noreturn]] void RaiseNotFound()
{
    const std::string text = vx::Utf8::FromWide(WebDavLoadString(WebDavStringIds::kNotFound), vx::Utf8Policy::Replace);
    const ASErrorCode code = QZ_CALL(gASHFT, AS_RegisterErrorString)(4, text.c_str());
    WebDavStatusErrorCode = code;
    ReportWebDavMessage(text, code, WebDavStringIds::kNotFound, kSource, kNotFoundReportLine);
    vx::RaiseThroughCore(code, kSource, kNotFoundRaiseLine, "WebDavInitForOpen");
}

// Checks the job's data, runs the body and leaves the outcome in result: a failure is logged
// and becomes the words the user sees.
template <class Body>
void RunJob(void* raw, bool needsToken, const char* checkMessage, const char* name, int line, Body&& body)
{
    auto* data = static_cast<WebDavJobData*>(raw);
    if (!data || !data->pathname || (needsToken && !data->locktoken)) {
        if (data) data->result = kVxErrBadParameter;
        ReportWebDavMessage(checkMessage, kVxErrBadParameter, 0, kSource, line);
        return;
    }
    data->result = 0;
    try {
        CWebDav client;
        body(client, *data);
    } catch (...) {
        data->result = WebDavReportError(vx::LogHandledException(kSource, name, line));
    }
}

ASInt32 LockRefusal(ASInt32 status, ASInt32 lockedState)
{
    return status == kLocked ? lockedState : status;
}

// A server that names LOCK yet refuses it as a method does not lock: its documents are saved as
// those of a server without locking are.
bool LockingRefused(ASInt32 status)
{
    return status == kMethodNotAllowed || status == kNotImplemented;
}

void TakeAsNotLocking(WebDavJobData& data)
{
    data.capabilities &= ~kDavCapLocking;
    data.state = kDavStateNoLocking;
}

// A question of the plug-in's, asked on the user-interface thread while the job waits; true for Yes.
bool UserSaysYes(int stringId, ASInt32 icon)
{
    bool yes = false;
    CQzProgressBarCtrl::CallOnUiThread([&] {
        const CCT2ASText message(WebDavLoadString(stringId).c_str());
        AVAlertParams params;
        params.iconType = icon;
        params.message = message.Get();
        params.beep = 1;
        params.buttonSet = kAVAlertButtonsYesNo;
        yes = QZ_CALL(gZevaDoriHFT, AVAlertWithParams_Internal)(&params) == 1;
    });
    return yes;
}

// What the server offers, and the lock when the user wants it and everything is offered. The
// document is read-only where nothing can be written (a location that is not DAV compliant), where
// someone else holds the lock, and where a lock was granted without a token this program can send
// back (it can be neither used nor released, and no second lock is taken for it). Without a lock
// of its own otherwise, the document is saved after the comparison of versions.
void CheckAndLock(CWebDav& client, WebDavJobData& data, ASInt32 lockedState)
{
    data.state = DavCheckCapabilities(client, data.capabilities);
    if (data.state == kDavStateNotCompliant) data.readOnly = data.state;
    if (data.state != kDavStateNone) return;
    if (!UserSaysYes(WebDavStringIds::kAskToLock, kAVAlertIconQuestion)) {
        data.state = kDavStateNotLocked;
        return;
    }
    const ASInt32 lock = client.Lock(data.locktoken, data.lockOwner);
    if (LockingRefused(lock)) return TakeAsNotLocking(data);
    data.state = LockRefusal(lock, lockedState);
    if (data.state == lockedState) data.readOnly = data.state;
    if (data.state == kDavStateNone && !data.locktoken) data.readOnly = data.state = kDavStateLockUnusable;
}

// Nothing was uploaded: the save fails with the state's words, or the cause of the refusing
// status (in plain words when the plug-in has none of its own for it).
[[noreturn]] void RaiseNotUploaded(ASInt32 state, int line)
{
    std::wstring text;
    if (const int cause = DavCauseOfStatus(state))
        text = WebDavLoadString(cause);
    else if (!WebDavFindString(state, text) || text.empty())
        text = DavStatusExplanation(state);
    RaiseText(text, "WebDavPutFile", line);
}

// The question asked before a version of the document other than the one seen is replaced;
// No fails the save with the words of the matching note.
void AskToReplace(DavSameVersion same)
{
    const bool changed = same == DavSameVersion::Changed;
    if (UserSaysYes(changed ? WebDavStringIds::kChangedOnServer : WebDavStringIds::kMayHaveChanged, kAVAlertIconWarning))
        return;
    RaiseText(WebDavLoadString(changed ? WebDavStringIds::kNotReplaced : WebDavStringIds::kNotSentUnknown),
              "WebDavPutFile", __LINE__);
}

// The version the server now holds: the one its reply to the upload named, else the one it names
// when asked (unless it never named one), and always the digest of the bytes sent.
DavVersion VersionSent(CWebDav& client, const WebDavJobData& data)
{
    DavVersion sent = client.ReplyVersion();
    if (!sent.Named() && data.version.Named())
        QZ_LOG_AND_GO_ON(kSource, "WebDavPutFile", [&] {
            if (client.Head()) sent = client.ReplyVersion();
        });
    sent.digest = DavDigestOf(data.fileHandle);
    return sent;
}

// The upload, unless the server's document changed since the working copy was fetched or last
// sent and the user does not want that version replaced. A strong tag lets the server itself
// refuse the upload over another version (412); otherwise the version is found out first, and
// where nothing can tell, the user is asked too. What the server now holds is then the version
// of the working copy.
void PutUnlessChanged(CWebDav& client, WebDavJobData& data, const std::wstring* token)
{
    bool replaceAny = false;
    if (!data.version.StrongTag()) {
        const DavSameVersion same = DavCompareWithServer(client, data.version);
        if (same != DavSameVersion::Same) AskToReplace(same);
        replaceAny = same != DavSameVersion::Same;
    }
    if (!client.Put(data.fileHandle, token, replaceAny ? nullptr : &data.version)) {
        AskToReplace(DavSameVersion::Changed);
        client.Put(data.fileHandle, token);
    }
    data.version = VersionSent(client, data);
}

// Upload under a lock taken for it alone, released again whatever the upload did; a server that
// turns out not to lock gets it as a server without locking does.
void PutUnderShortLock(CWebDav& client, WebDavJobData& data)
{
    std::optional<std::wstring> token, owner;
    const ASInt32 lock = client.Lock(token, owner);
    if (LockingRefused(lock)) {
        TakeAsNotLocking(data);
        PutUnlessChanged(client, data, nullptr);
        return;
    }
    data.state = LockRefusal(lock, kDavStateLockedOnSave);
    if (data.state != kDavStateNone) RaiseNotUploaded(data.state, __LINE__);
    try {
        PutUnlessChanged(client, data, token ? &*token : nullptr);
    } catch (...) {
        if (token) QZ_LOG_AND_GO_ON(kSource, "WebDavPutFile", [&] { client.UnLock(*token); });
        throw;
    }
    if (token) client.UnLock(*token);
    data.state = kDavStateNotLocked;
}

}  // namespace

void WebDavInitForOpen(void* data)
{
    RunJob(data, false, "WebDavInitForOpen: clientdata is NULL or clientData->pathname is NULL.", "WebDavInitForOpen",
           __LINE__, [](CWebDav& client, WebDavJobData& job) {
               client.Init(*job.pathname, true);
               // A server that does not answer HEAD says at the download whether the document is there.
               client.Head();
               if (client.ExistsState() == 0) RaiseNotFound();
               CheckAndLock(client, job, kDavStateLockedOnOpen);
               job.contentLength = client.ContentLength();
           });
}

void WebDavInitForSaveAs(void* data)
{
    RunJob(data, false, "WebDavCreateFile: clientdata is NULL or clientData->pathname is NULL.", "WebDavInitForSaveAs",
           __LINE__, [](CWebDav& client, WebDavJobData& job) {
               client.Init(*job.pathname, true);
               // Nothing is written where the document would be read-only.
               if (!client.IsDavCompliant())
                   RaiseText(WebDavLoadString(WebDavStringIds::kNotCompliant), "WebDavInitForSaveAs", __LINE__);
               client.Create();
               // What stands there now is what the first upload may replace without asking.
               job.version = DavVersionOnServer(client);
               CheckAndLock(client, job, kDavStateLockedOnSave);
           });
}

void WebDavGetFile(void* data)
{
    RunJob(data, false, "WebDavGetFile: clientdata is NULL or clientData->pathname is NULL.", "WebDavGetFile", __LINE__,
           [](CWebDav& client, WebDavJobData& job) {
               client.Init(*job.pathname, false);
               client.Get(job.fileHandle, job.contentLength);
               job.version = client.ReplyVersion();
               job.version.digest = DavDigestOf(job.fileHandle);
           });
}

void WebDavPutFile(void* data)
{
    RunJob(data, false, "WebDavPutFile: clientData is NULL or clientData->pathname is NULL.", "WebDavPutFile", __LINE__,
           [](CWebDav& client, WebDavJobData& job) {
               if (job.state < 0) job.state = kDavStateNone;
               client.Init(*job.pathname, false);
               if (job.readOnly) {
                   job.state = job.readOnly;
                   RaiseNotUploaded(job.readOnly, __LINE__);
               } else if (job.locktoken) {
                   // The held lock is refreshed before every upload, whatever message the
                   // document shows.
                   job.state = LockRefusal(client.RefreshLock(*job.locktoken), kDavStateLockedOnSave);
                   if (job.state != kDavStateNone) RaiseNotUploaded(job.state, __LINE__);
                   client.Put(job.fileHandle, &*job.locktoken);
               } else if ((job.capabilities & kDavCapAll) == kDavCapAll) {
                   PutUnderShortLock(client, job);
               } else {
                   if (job.state == kDavStateNone) job.state = DavReadOnlyState(job.capabilities);
                   PutUnlessChanged(client, job, nullptr);
               }
           });
}

void WebDavUnlockFile(void* data)
{
    RunJob(data, true,
           "WebDavCloseFile: clientData is NULL or clientData->pathname is NULL or clientData->locktoken is NULL.",
           "WebDavUnlockFile", __LINE__, [](CWebDav& client, WebDavJobData& job) {
               client.Init(*job.pathname, false);
               client.UnLock(*job.locktoken);
           });
}

bool WebDavUrlAllowed(const std::wstring& url)
{
    if (url.empty()) return true;
    const std::string address = vx::Utf8::FromWide(url, vx::Utf8Policy::Replace);
    return QZ_CALL(gZevaDoriHFT, AVAppCheckURLAccess_Internal)(address.c_str()) != 0;
}

bool WebDavFileExist(const std::wstring& url)
{
    try {
        DavPathName path;
        if (!path.urlSrc.Assign(url.c_str())) return false;
        CWebDav client;
        client.Init(path, false);
        return client.Exists();
    } catch (...) {
        vx::LogHandledException(kSource, "WebDavFileExist", kFileExistLogLine);
        return false;
    }
}

ASErrorCode WebDavReportError(ASErrorCode code)
{
    // Whatever failed, the job must not look as if it succeeded.
    if (code == 0) return kVxErrGeneral;
    const bool client = code == WebDavClientErrorCode, status = code == WebDavStatusErrorCode,
               com = code == WebDavComErrorCode;
    if (!client && !status && !com) return code;
    char buffer[260] = {};
    QZ_CALL(gASHFT, AS_GetErrorString)(code, buffer, sizeof buffer);
    const std::wstring message = vx::Utf8::ToWide(buffer, vx::Utf8Policy::Replace);
    std::wstring text;
    // A cause the user can act on is named in place of the kind of failure.
    if (!WebDavFailureWords(code, text)) {
        if (client && message.starts_with(L"4")) text = WebDavLoadString(WebDavStringIds::kServerMessage);
        if (status) text = WebDavLoadString(WebDavStringIds::kCriticalWebDav);
        if (com) text = WebDavLoadString(WebDavStringIds::kCriticalSystem);
        text += L"\n";
        text += message;
    }
    const std::string utf8 = vx::Utf8::FromWide(text, vx::Utf8Policy::Replace);
    const ASErrorCode reported = QZ_CALL(gASHFT, AS_RegisterErrorString)(4, utf8.c_str());
    return ReportWebDavMessage(utf8, reported, 0, kSource, kReportLine);
}
