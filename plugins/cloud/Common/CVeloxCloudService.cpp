/*
 * Runs the cloud service's requests, directly or on worker threads, and brings their outcome back
 * to the user interface. SendRequest copies the account data into a CloudRequest,
 * CloudRequestThreadProc builds and sends it, and CompleteRequest passes it to SendDataFinished or
 * SendDataFailed, on the same thread or through m_handOff. Error texts take the path from
 * ProcessErrorMessage to a dialog. Shared by these steps are the busy flag, the current workflow,
 * the last reply messages and the process-wide cookie store, which carries the sign-in token.
 */
#include "CVeloxCloudService.h"
#include "CloudStringIds.h"
#include "Utf8.h"

#include <cctype>

#include "CQzCookieStore.h"
#include "CloudForm.h"
#include "CloudLogSource.h"
#include "CloudIdentity.h"
#include "Hashing/QzMachineIdentity.h"
#include "CloudReply.h"
#include "Utilities/QzGuard.h"
#include "Registry/QzRegistryPath.h"
#include "Converters/QzText.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = kCloudServiceLogSource;

// The kinds whose result is handled on the thread that ran the transfer, even when asynchronous.
// SendDataFailed uses the same list to choose the requests that also need FailWorkflowRequest.
bool CompletesOnWorker(CloudRequestKind kind)
{
    return kind == kCloudUserStatus || kind == kCloudUpload || kind == kCloudFileConvert;
}

// The e-mail address goes into the path as it is; only what would end the path or is not allowed
// in an address is encoded, so a stored value cannot turn the request into another one.
std::wstring PathSegment(const std::wstring& text)
{
    // True means the character stays as it is: "@" and "+" pass, while "/", "?", "#" and "%" do
    // not.
    return PercentEncode(text, [](unsigned char c) {
        return std::isalnum(c) || std::string_view("-._~!$&'()*+,;=:@").find(static_cast<char>(c)) != std::string_view::npos;
    });
}

// Entries ending in "/" or "api_key=" are prefixes that GetRequestURL completes. It joins the
// account, user status and file convert entries without a null check, so those three must stay in
// this table.
const wchar_t* PagePath(CloudRequestKind kind)
{
    switch (kind) {
    case kCloudSignUp: return L"/v1/users";
    case kCloudLogin: return L"/v1/login";
    case kCloudValidate: return L"/v1/validate";
    case kCloudAccount: return L"/v1/account/";
    case kCloudUserStatus: return L"/v1/user/status?api_key=";
    case kCloudFileConvert: return L"/v1/file/convert?api_key=";
    case kCloudAccountPage: return L"/app/account";
    case kCloudUpgradePage: return L"/app/upgrade";
    case kCloudResetPasswordPage: return L"/app/resetpwd";
    case kCloudResendConfirmation: return L"/app/resend_confirmation";
    case kCloudLearnMorePage: return L"/app/learnmore";
    case kCloudListPage: return L"/app/list";
    case kCloudFaqPage: return L"/app/faq";
    default: return nullptr;
    }
}

// Null means the workflow has no result page, and GetRequestURL then falls back to the base
// address.
const wchar_t* ResultPagePath(CloudWorkflowKind workflow)
{
    switch (workflow) {
    case kCloudPdfToWord:
    case kCloudPdfToExcel:
    case kCloudPdfToPowerPoint: return L"/get-file/";
    case kCloudRequestSignature: return L"/app/sign/";
    case kCloudCollaborate: return L"/app/collab/";
    case kCloudShare: return L"/app/share/";
    default: return nullptr;
    }
}

// A range test that rests on the order of the enum: a conversion numbered outside these two ends
// would get the query of a shared document.
bool IsConversion(CloudWorkflowKind workflow) { return workflow >= kCloudPdfToWord && workflow <= kCloudPdfToPowerPoint; }

}  // namespace

// m_store is built from m_settings.cipherKey, so m_settings has to be declared before m_store in
// the class; members are initialised in order of declaration, not in the order written here.
CVeloxCloudService::CVeloxCloudService(CloudServiceUi& ui)
    : m_ui(ui), m_settings(CloudSettings::Read()), m_store(m_settings.cipherKey)
{
}

CVeloxCloudService::~CVeloxCloudService() { Shutdown(); }

// The order matters. Cancelling first breaks running transfers, so the join need not wait for
// their time-outs; the hand-off closes last because workers still post to it and call EndWork
// until they are joined. The cancel flag is not reset afterwards. The destructor calls this too,
// so the steps run again after an explicit call.
void CVeloxCloudService::Shutdown()
{
    m_cancel.Cancel();
    m_workers.JoinAll();
    m_handOff.Shutdown();
}

// Slots 0, 1 and 2 are connect, send and receive. CQzWinInet ignores all three if one of them is
// zero.
void CVeloxCloudService::SetRequestTimeouts(unsigned connectMs, unsigned sendMs, unsigned receiveMs)
{
    m_timeouts[0] = connectMs;
    m_timeouts[1] = sendMs;
    m_timeouts[2] = receiveMs;
}

// The suffix is encoded for an account, appended unchanged for a result page and ignored for other
// kinds. An upload goes to the address in m_uploadInfo, or to the base address while there is
// none. A kind without a page of its own gives the production address, whatever base is
// configured.
std::wstring CVeloxCloudService::GetRequestURL(CloudRequestKind kind, const std::wstring& pathSuffix) const
{
    const std::wstring& base = m_settings.baseAddress;
    switch (kind) {
    case kCloudAccount: return base + PagePath(kind) + PathSegment(pathSuffix);
    case kCloudUserStatus:
    case kCloudFileConvert: return base + PagePath(kind) + m_settings.queryApiKey;
    case kCloudUpload: return m_uploadInfo && !m_uploadInfo->uploadUrl.empty() ? m_uploadInfo->uploadUrl : base;
    case kCloudResultPage: {
        const wchar_t* page = ResultPagePath(m_currentWorkflow);
        return page ? base + page + pathSuffix : base;
    }
    default: {
        const wchar_t* page = PagePath(kind);
        return page ? base + page : CloudSettings::kProductionAddress;
    }
    }
}

void CVeloxCloudService::CacheHeaderValues()
{
    // Requests may get here on several threads at once; call_once lets one of them read the values
    // while the others wait. They then stay the same for the life of the object.
    std::call_once(m_headerValuesOnce, [this] {
        m_productVersion = GetProductVersionText();
        m_installSource = QzReadInstallSource();
        GetProcessorIdHash(m_computerId);
    });
}

std::wstring CVeloxCloudService::BuildRequestHeaders(const std::wstring& address, CloudRequestKind, const std::wstring&)
{
    // Only the service itself gets the keys, never a storage or other address that merely
    // contains the service's.
    const std::wstring& base = m_settings.baseAddress;
    // The base address must be followed by a slash or by nothing. With base B, "B/v1/login" gets
    // the headers, while "B.other/v1" has a dot in that place and gets none.
    if (!address.starts_with(base) || (address.size() > base.size() && address[base.size()] != L'/')) return {};
    CacheHeaderValues();
    // An unknown install source or computer id is sent as the word NULL, so the header line is not
    // left without a value.
    auto orNull = [](const std::wstring& value) { return value.empty() ? std::wstring(L"NULL") : value; };
    return L"api_key: " + m_settings.headerApiKey + L"\r\nproduct_version: " + m_productVersion +
           L"\r\nInstall_source: " + orNull(m_installSource) + L"\r\ncomputerid: " + orNull(m_computerId);
}

std::wstring CVeloxCloudService::GetLanguage() const
{
    char code[8] = {};
    const bool read = QZ_GUARDED(kSource, "CVeloxCloudService::GetLanguage",
                                 [&] { QZ_CALL(gZevaDoriHFT, AVAppGetLanguage_Internal)(code); });
    std::wstring language;
    // At most three characters are taken, in lower case: "ENU" gives "enu". If the call failed the
    // loop does not run, and the result is "en".
    for (size_t i = 0; read && i < 3 && code[i]; ++i)
        language += static_cast<wchar_t>(std::tolower(static_cast<unsigned char>(code[i])));
    return language.empty() ? L"en" : language;
}

std::wstring CVeloxCloudService::BuildWebURL(CloudRequestKind page, const wchar_t* email)
{
    std::wstring form;
    // Null stands for the stored address; an empty string is used as given.
    AppendQueryParam(L"username", email ? std::wstring(email) : m_email, form);
    AppendQueryParam(L"referrer", L"zenit", form);
    AppendQueryParam(L"locale", GetLanguage(), form);
    AppendQueryParam(L"installsource", QzReadInstallSource(), form);
    AppendQueryParam(L"idtoken", m_token, form);
    return GetRequestURL(page, L"") + L"?" + form;
}

// The current workflow is consulted twice, here for the parameter names and in GetRequestURL for
// the page, so it must not change during the call. Conversions send "secret" and
// "conversion_type"; other workflows send "s" and leave conversionType out.
std::wstring CVeloxCloudService::BuildResultURL(const std::wstring& documentId, const std::wstring& actorSecret,
                                                const std::wstring& conversionType, const std::wstring& locale)
{
    std::wstring form;
    if (IsConversion(m_currentWorkflow)) {
        AppendQueryParam(L"secret", actorSecret, form);
        AppendQueryParam(L"conversion_type", conversionType, form);
        AppendQueryParam(L"locale", locale, form);
    } else {
        AppendQueryParam(L"s", actorSecret, form);
        AppendQueryParam(L"referrer", L"zenit", form);
        AppendQueryParam(L"locale", locale, form);
        AppendQueryParam(L"installsource", QzReadInstallSource(), form);
    }
    return GetRequestURL(kCloudResultPage, documentId) + L"?" + form;
}

// For the four account values null means the stored one, while an empty string stays empty. The
// request owns copies, so later changes to the members do not reach a transfer already under way.
std::unique_ptr<CloudRequest> CVeloxCloudService::CreateRequest(bool async, CloudRequestKind kind,
                                                                const std::wstring& body, const wchar_t* email,
                                                                const wchar_t* password, const wchar_t* token,
                                                                const wchar_t* name,
                                                                const std::wstring& pathSuffix) const
{
    auto request = std::make_unique<CloudRequest>();
    request->async = async;
    request->kind = kind;
    request->body = body;
    request->email = email ? email : m_email;
    request->password = password ? password : m_password;
    request->token = token ? token : m_token;
    request->name = name ? name : m_name;
    request->pathSuffix = pathSuffix;
    request->reply = std::make_unique<CJsonDocument>();
    return request;
}

// A synchronous call returns the outcome. An asynchronous one returns false whether or not it
// started; its outcome arrives through SendDataFinished or SendDataFailed.
bool CVeloxCloudService::SendRequest(bool async, CloudRequestKind kind, const std::wstring& body, const wchar_t* email,
                                     const wchar_t* name, const wchar_t* password, const wchar_t* token,
                                     const std::wstring& pathSuffix)
{
    std::unique_ptr<CloudRequest> request = CreateRequest(async, kind, body, email, password, token, name, pathSuffix);
    // Set before the worker starts, because CloudRequestThreadProc clears it at its end; set
    // later, it could stay on after a quick request.
    m_busy = true;
    if (!async) return CloudRequestThreadProc(std::move(request));
    // Counted before the start, so the worker's EndWork cannot come before its BeginWork.
    m_handOff.BeginWork();
    const bool started = m_workers.Start([this, request = std::move(request)]() mutable {
        CloudRequestThreadProc(std::move(request));
        m_handOff.EndWork();
    });
    if (!started) {
        // Nothing will complete the request, so nothing may stay waiting for it.
        m_handOff.EndWork();
        m_busy = false;
    }
    return false;
}

// Runs on the worker or, for a synchronous request, on the caller's thread. The reference r is
// good only until the request is moved into CompleteRequest.
bool CVeloxCloudService::CloudRequestThreadProc(std::unique_ptr<CloudRequest> request)
{
    if (!request) {
        m_busy = false;
        return false;
    }
    CloudRequest& r = *request;
    // Taken before PrepareUploadDetails runs, so for an upload m_uploadInfo has to hold the target
    // address by now.
    const std::wstring address = GetRequestURL(r.kind, r.pathSuffix);
    r.client.SetCancel(&m_cancel);
    std::string body;
    if (r.kind == kCloudUpload) {
        std::wstring headers;
        if (!PrepareUploadDetails(r, body, headers)) {
            // Nothing was sent, yet the request is completed as a failure, so that its error
            // handling runs as after a broken transfer.
            const bool result = CompleteRequest(std::move(request), false);
            m_busy = false;
            return result;
        }
        r.client.SetContentTypeIndex(CQzWinInet::kCallerContentType);
        r.client.SetExtraHeaders(headers);
        // No overall limit for a large body; the connection and a stalled transfer still end it.
        r.client.SetTimeouts(m_timeouts[0], 0, m_timeouts[2]);
    } else {
        r.client.SetContentTypeIndex(0);
        r.client.SetExtraHeaders(BuildRequestHeaders(address, r.kind, r.token));
        r.client.SetTimeouts(m_timeouts[0], m_timeouts[1], m_timeouts[2]);
        body = vx::Utf8::FromWide(r.body, vx::Utf8Policy::Replace);
    }
    // Must precede the sending: the client draws its cookies from this same store, and that is how
    // the token reaches the service.
    if (r.kind == kCloudValidate)
        CQzCookieStore::Process().SetCookie(vx::Utf8::FromWide(address, vx::Utf8Policy::Replace), "rememberme", vx::Utf8::FromWide(r.token, vx::Utf8Policy::Replace));
    // For these kinds CQzWinInet appends a non-empty body to the address as its query; all others
    // are posted.
    const bool get = r.kind == kCloudValidate || r.kind == kCloudAccount || r.kind == kCloudResendConfirmation;
    r.client.SetGetFlag(get ? CQzWinInet::kGetRequest : 0);
    const bool success = r.client.SendHttpRequest(address, body.data(), body.size()) == 1;
    // Parsed after a failure too, since a status from 300 to 499 keeps its body and SendDataFailed
    // takes the error texts from it.
    if (r.client.GetResponseLength() > 0) {
        if (!r.reply) r.reply = std::make_unique<CJsonDocument>();
        r.reply->Load(r.client.GetResponse().data(), r.client.GetResponseLength());
    }
    const bool result = CompleteRequest(std::move(request), success);
    m_busy = false;
    return result;
}

bool CVeloxCloudService::CompleteRequest(std::unique_ptr<CloudRequest> request, bool success)
{
    if (request->async && !CompletesOnWorker(request->kind)) {
        // The posted function shares ownership, which keeps the request alive until it has run and
        // lets the function be copied; a captured unique_ptr would prevent that. The false
        // returned below means only that the outcome is not known yet.
        std::shared_ptr<CloudRequest> shared = std::move(request);
        m_handOff.Post([this, shared, success] { success ? SendDataFinished(*shared) : SendDataFailed(*shared); });
        return false;
    }
    return success ? SendDataFinished(*request) : SendDataFailed(*request);
}

// Null empties both texts, so nothing from an earlier reply remains.
void CVeloxCloudService::StoreReplyMessages(const CJsonDocument* reply)
{
    m_lastSummary = reply ? reply->GetStringOrEmpty(L"summary") : L"";
    m_lastDetail = reply ? reply->GetStringOrEmpty(L"detail") : L"";
}

bool CVeloxCloudService::SendDataFinished(CloudRequest& request)
{
    // Stays false unless a handler reports acceptance. FinishUpload contributes no result, so an
    // upload returns false here.
    bool accepted = false;
    QZ_LOG_AND_GO_ON(kSource, "CVeloxCloudService::SendDataFinished", [&] {
        m_lastSummary.clear();
        m_lastDetail.clear();
        m_lastMessage.clear();
        switch (request.kind) {
        case kCloudUserStatus: accepted = FinishUserStatus(request); break;
        case kCloudUpload: FinishUpload(request); break;
        case kCloudFileConvert: accepted = FinishFileConvert(request); break;
        default: accepted = FinishAccountRequest(request); break;
        }
    });
    return accepted;
}

bool CVeloxCloudService::SendDataFailed(CloudRequest& request)
{
    QZ_LOG_AND_GO_ON(kSource, "CVeloxCloudService::SendDataFailed", [&] {
        // Comes first because the choice of message below depends on m_lastDetail. The service's
        // own detail is preferred; without one the general text for an unavailable service is
        // shown. A failed resend of the confirmation shows nothing.
        StoreReplyMessages(request.reply && request.reply->HasRoot() ? request.reply.get() : nullptr);
        if (request.kind == kCloudSignUp || request.kind == kCloudLogin) LogOut(true, false);
        if (CompletesOnWorker(request.kind)) FailWorkflowRequest(request);
        if (request.kind == kCloudResendConfirmation) return;
        const bool noDetail = m_lastDetail.empty();
        ProcessErrorMessage(request.async, request.kind, noDetail ? CloudStringIds::kServiceUnavailable : 0,
                            noDetail ? nullptr : m_lastDetail.c_str());
    });
    return false;
}

// With neither an id nor a text there is nothing to show. Errors of sign-up, login and account
// requests belong to the account dialog and appear only for synchronous calls; the rest go to the
// error dialog, by way of the hand-off when asynchronous.
void CVeloxCloudService::ProcessErrorMessage(bool async, CloudRequestKind kind, int messageId, const wchar_t* text)
{
    QZ_LOG_AND_GO_ON(kSource, "CVeloxCloudService::ProcessErrorMessage", [&] {
        if (messageId == 0 && (!text || !*text)) return;
        const std::wstring given = text ? text : L"";
        if (kind == kCloudSignUp || kind == kCloudLogin || kind == kCloudAccount) {
            if (!async) m_ui.ShowInAccountDialog(MessageText(messageId, given));
            return;
        }
        if (async)
            PostErrorMessage(messageId, given);
        else
            ShowErrorMsg(MessageText(messageId, given), m_currentWorkflow);
    });
}

std::wstring CVeloxCloudService::MessageText(int messageId, const std::wstring& text)
{
    // A non-zero id takes precedence over the text.
    return messageId ? m_ui.String(messageId) : text;
}

// Texts of the string table are looked up where they are shown, on the user-interface thread.
void CVeloxCloudService::PostErrorMessage(int messageId, const std::wstring& text)
{
    // Copied now, since another workflow may be current by the time the posted function runs.
    const CloudWorkflowKind workflow = m_currentWorkflow;
    m_handOff.Post([this, messageId, text, workflow] { ShowErrorMsg(MessageText(messageId, text), workflow); });
}

void CVeloxCloudService::ShowErrorMsg(const std::wstring& text, CloudWorkflowKind workflow)
{
    QZ_LOG_AND_GO_ON(kSource, "CVeloxCloudService::ShowErrorMsg", [&] {
        m_ui.ShowErrorDialog(text, workflow);
    });
}

// SetCookie files both under the path "/", so it is the cookies of that path that are removed.
// Store trims the blanks around "=", and an expiry of 1970 makes it erase the old entry without
// adding the new one.
void CVeloxCloudService::ExpireSessionCookies(const std::wstring& address)
{
    const std::string url = vx::Utf8::FromWide(address, vx::Utf8Policy::Replace);
    constexpr const char* kExpired = "NULL; expires = Sat,01-Jan-1970 00:00:00 GMT";
    CQzCookieStore::Process().SetCookie(url, "rememberme", kExpired);
    CQzCookieStore::Process().SetCookie(url, "PLAY_SESSION", kExpired);
}

// Empty when the address cannot be split or when no live cookie matches it.
std::wstring CVeloxCloudService::ReadTokenCookie(const std::wstring& address) const
{
    const auto value = CQzCookieStore::Process().GetValue(vx::Utf8::FromWide(address, vx::Utf8Policy::Replace), "rememberme");
    return value ? vx::Utf8::ToWide(*value, vx::Utf8Policy::Replace) : std::wstring();
}
