#include "CWebDav.h"
#include "Utf8.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "CVxException.h"
#include "Converters/QzText.h"
#include "VxGuard.h"
#include "WebDavErrors.h"
#include "WebDavStrings.h"

namespace {

constexpr int kPreconditionFailed = 412;
constexpr int kMethodNotAllowed = 405;
constexpr int kNotImplemented = 501;
constexpr const char kMultistatus[] = "CWebDav::CheckResponseStatus: Unexpected response status 207 : Multistatus.";
constexpr const char kPropFindHead[] = "<?xml version='1.0'?><D:propfind xmlns:D='DAV:'>";
constexpr const char kPropFindTail[] = "</D:propfind>";
constexpr const wchar_t kSupportedLockProperty[] = L"<D:prop><D:supportedlock/></D:prop>";
constexpr const char kLockBody[] =
    "<?xml version='1.0'?><D:lockinfo xmlns:D='DAV:'><D:lockscope><D:exclusive/></D:lockscope>"
    "<D:locktype><D:write/></D:locktype></D:lockinfo>";

std::string Utf8(const std::wstring& text) { return vx::Utf8::FromWide(text, vx::Utf8Policy::Replace); }

// Reason phrases are meant to be ASCII; anything else is read as Windows-1252.
std::wstring ReasonText(const std::string& bytes)
{
    std::wstring text;
    if (vx::Utf8::Decode(bytes, vx::Utf8Policy::Strict, text) || QzBytesToWide(kQzCodePage1252, bytes, text)) return text;
    return {};
}

// Whether the header's comma-separated list holds the item (blanks around items ignored).
bool ListsItem(const std::string& header, const char* item)
{
    size_t start = 0;
    while (start <= header.size()) {
        size_t end = header.find(',', start);
        if (end == std::string::npos) end = header.size();
        const std::string part = header.substr(start, end - start);
        const size_t first = part.find_first_not_of(" \t");
        const size_t last = part.find_last_not_of(" \t");
        if (first != std::string::npos && part.compare(first, last - first + 1, item) == 0) return true;
        start = end + 1;
    }
    return false;
}

// A token goes back into request headers: it must be a plain URI without blanks or brackets, of a
// length a server takes back in a header (a UUID URI has 46 characters).
bool IsUsableToken(const std::wstring& token)
{
    constexpr size_t kMaxTokenLength = 1024;
    if (token.empty() || token.size() > kMaxTokenLength) return false;
    for (wchar_t c : token)
        if (c <= 0x20 || c >= 0x7F || c == L'<' || c == L'>') return false;
    return true;
}

}  // namespace

void CWebDav::Init(const DavPathName& path, bool withOptions)
{
    m_url = path.urlSrc.GetPath();
    const size_t slash = m_url.rfind(L'/');
    m_folder = slash == std::wstring::npos ? std::wstring() : m_url.substr(0, slash + 1);
    if (withOptions) Options();
}

bool CWebDav::Exists()
{
    if (m_exists == -1) Head();
    return m_exists == 1;
}

bool CWebDav::Head()
{
    Open("HEAD", m_url, {});
    Send("CWebDav::Head");
    if (m_status == 404) {
        m_exists = 0;
        return true;
    }
    // A server may refuse HEAD, or fail at it, and still serve the document: what a GET tells
    // stands in for it.
    if (m_status == kMethodNotAllowed || (m_status >= 500 && m_status <= 599)) return false;
    m_exists = 1;
    CheckResponseStatus();
    const std::optional<std::string> length = m_request.ResponseHeader("Content-Length");
    if (length && !length->empty()) {
        char* end = nullptr;
        errno = 0;
        const unsigned long long value = std::strtoull(length->c_str(), &end, 10);
        if (errno == 0 && end && *end == 0 && value <= UINT32_MAX) m_contentLength = static_cast<ASUns32>(value);
    }
    return true;
}

void CWebDav::Options()
{
    Open("OPTIONS", m_folder, {});
    Send("CWebDav::Options");
    // A plain web server that knows no OPTIONS offers no web folder: its documents are read-only.
    if (m_status == kMethodNotAllowed || m_status == kNotImplemented) return;
    CheckResponseStatus();
    SetIsDavCompliantOption();
    if (m_isDavCompliant) SetLockingOption();
}

void CWebDav::PropFind(const std::wstring& propertyList)
{
    Open("PROPFIND", m_url, {{"Content-Type", "text/xml"}, {"Depth", "0"}});
    Send(kPropFindHead + Utf8(propertyList) + kPropFindTail, "CWebDav::PropFind");
}

bool CWebDav::SupportExclusiveWriteLock()
{
    PropFind(kSupportedLockProperty);
    const xmlNode* supported = PropStat("supportedlock");
    if (!supported) return false;
    for (const xmlNode* entry : DavXmlReply::Children(supported, "lockentry")) {
        const auto scopes = DavXmlReply::Children(entry, "lockscope");
        const auto types = DavXmlReply::Children(entry, "locktype");
        if (scopes.size() != 1 || types.size() != 1) continue;
        if (DavXmlReply::Children(scopes.front(), "exclusive").size() == 1 &&
            DavXmlReply::Children(types.front(), "write").size() == 1)
            return true;
    }
    return false;
}

void CWebDav::Get(int file, ASUns32 size)
{
    if (size != 0)
        m_contentLength = size;
    else
        Head();
    Open("GET", m_url, {{"Cache-Control", "no-cache"}});
    m_request.SetResponseFile(file);
    Send("CWebDav::Get");
    CheckResponseStatus();
}

bool CWebDav::Put(int file, const std::wstring* token, const DavVersion* expected)
{
    struct stat info;
    if (fstat(file, &info) != 0) RaiseWebDavComError(errno, std::strerror(errno), "CWebDav::Put", __LINE__);
    const auto size = static_cast<uint64_t>(info.st_size);
    Open("PUT", m_url,
         {{"Cache-Control", "no-cache"}, {"Content-Type", "application/pdf"}, {"Content-Length", std::to_string(size)}});
    if (token) m_request.SetRequestHeader("If", "(<" + Utf8(*token) + ">)");
    if (expected) SetPrecondition(*expected);
    // Its status and headers are the whole answer: a body the server sends with them is not awaited.
    m_request.EndAtSuccessHeaders();
    SendFile(file, size, "CWebDav::Put");
    if (expected && m_status == kPreconditionFailed) return false;
    CheckResponseStatus();
    return true;
}

void CWebDav::SetPrecondition(const DavVersion& expected)
{
    // A weak tag never matches If-Match's strong comparison: the time of change serves instead.
    if (expected.StrongTag())
        m_request.SetRequestHeader("If-Match", *expected.etag);
    else if (expected.lastModified)
        m_request.SetRequestHeader("If-Unmodified-Since", *expected.lastModified);
}

DavVersion CWebDav::ReplyVersion() const
{
    return {Validator("ETag"), Validator("Last-Modified"), std::nullopt};
}

std::optional<std::string> CWebDav::Validator(const char* header) const
{
    // It goes back in a request header: one short line of visible characters.
    constexpr size_t kMaxLength = 512;
    std::optional<std::string> value = m_request.ResponseHeader(header);
    const auto visible = [](unsigned char c) { return c >= 0x20 && c < 0x7F; };
    if (!value || value->empty() || value->size() > kMaxLength || !std::all_of(value->begin(), value->end(), visible))
        return std::nullopt;
    return value;
}

void CWebDav::Create()
{
    if (m_exists == -1) Head();
    // Only where the server said the document is missing: an empty file never replaces one.
    if (m_exists != 0) return;
    Open("PUT", m_url, {{"Content-Type", "application/pdf"}, {"Content-Length", "0"}});
    Send(std::string(), "CWebDav::Create");
    CheckResponseStatus();
}

ASInt32 CWebDav::Lock(std::optional<std::wstring>& token, std::optional<std::wstring>& owner)
{
    Open("LOCK", m_url, {{"Content-Type", "text/xml"}, {"Depth", "0"}, {"Timeout", "Infinite"}});
    Send(kLockBody, "CWebDav::Lock");
    // Held by someone else. Whatever token the refusal names is theirs: it is never refreshed,
    // used for an upload or released from here.
    if (m_status == 423) return m_status;
    // A server that does not know the method does not lock, as one that refuses it (405).
    if (m_status == kNotImplemented) return m_status;
    const ASInt32 result = JudgeLockStatus("CWebDav::Lock");
    if (result != kLockHeld) return result;
    // The lock is held now: its token, named by the reply's header, is taken even when the body
    // cannot be read (an owner with a control character, a cut-off element), so that it can be
    // released; the owner is only shown and goes when unreadable.
    const std::optional<std::wstring> named = LockTokenHeader();
    if (!m_request.ResponseHeader("Lock-Token")) {
        LoadXMLDocument("CWebDav::Lock");
    } else if (!m_document.Load(m_request.ResponseText())) {
        // A header naming a token that cannot go back into a request names none.
        token = named;
        return kLockHeld;
    }
    std::wstring foundToken, foundOwner;
    const bool hasToken = m_document.OnlyElementText("locktoken", foundToken) && IsUsableToken(foundToken);
    const bool hasOwner = m_document.OnlyElementText("owner", foundOwner);
    if (named) token = named;
    else if (hasToken) token = foundToken;
    if (hasOwner) owner = foundOwner;
    return kLockHeld;
}

std::wstring CWebDav::AbsoluteAddress(const std::wstring& location) const
{
    if (!location.starts_with(L"/") || location.starts_with(L"//")) return location;
    const size_t scheme = m_url.find(L"://");
    const size_t path = scheme == std::wstring::npos ? std::wstring::npos : m_url.find(L'/', scheme + 3);
    return (path == std::wstring::npos ? m_url : m_url.substr(0, path)) + location;
}

std::optional<std::wstring> CWebDav::LockTokenHeader() const
{
    std::optional<std::string> header = m_request.ResponseHeader("Lock-Token");
    if (!header) return std::nullopt;
    std::string text = *header;
    if (text.size() >= 2 && text.front() == '<' && text.back() == '>') text = text.substr(1, text.size() - 2);
    const std::wstring token = vx::Utf8::ToWide(text, vx::Utf8Policy::Replace);
    return IsUsableToken(token) ? std::optional<std::wstring>(token) : std::nullopt;
}

ASInt32 CWebDav::RefreshLock(const std::wstring& token)
{
    Open("LOCK", m_url, {{"Timeout", "Infinite"}, {"If", "<" + UrlText() + ">(<" + Utf8(token) + ">)"}});
    Send("CWebDav::RefreshLock");
    return JudgeLockStatus("CWebDav::RefreshLock");
}

void CWebDav::UnLock(const std::wstring& token)
{
    const std::string text = Utf8(token);
    Open("UNLOCK", m_url, {{"Depth", "0"}, {"Lock-Token", "<" + text + ">"}, {"If", "(<" + text + ">)"}});
    Send("CWebDav::UnLock");
    CheckResponseStatus();
}

void CWebDav::Open(const char* method, const std::wstring& target, std::initializer_list<Header> headers)
{
    m_request.Open(method, Utf8(target));
    for (const auto& [name, value] : headers) m_request.SetRequestHeader(name, value);
}

void CWebDav::Send(const char* logName, int line) { Received(m_request.Send(), logName, line); }

void CWebDav::Send(const std::string& body, const char* logName, int line)
{
    Received(m_request.Send(body), logName, line);
}

void CWebDav::SendFile(int file, uint64_t size, const char* logName, int line)
{
    Received(m_request.SendFile(file, size), logName, line);
}

void CWebDav::Received(bool sent, const char* logName, int line)
{
    // A file that could not be written or read fails with the system's code, not the network's.
    if (!sent && m_request.FileError())
        RaiseWebDavComError(m_request.FileError(), m_request.ErrorText(), logName, line);
    if (!sent) RaiseWebDavTransferError(m_request.ErrorCode(), m_request.ErrorText(), logName, line);
    SetResponseStatus();
}

void CWebDav::SetResponseStatus()
{
    m_status = m_request.Status();
    m_statusText = ReasonText(m_request.StatusText());
    if (m_statusText.empty()) m_statusText = kUnspecifiedError;
}

void CWebDav::CheckResponseStatus()
{
    constexpr const char kLogName[] = "CWebDav::CheckResponseStatus";
    const int status = m_status;
    if (status >= 200 && status <= 299 && status != 207) return;
    std::wstring message = m_statusText;
    WebDavErrorKind kind = WebDavErrorKind::Status;
    if (status < 100) {
        message += L"Unexpected error code number < 100.";
    } else if (status == 207) {
        message = vx::Utf8::ToWide(kMultistatus, vx::Utf8Policy::Replace);
    } else if (status >= 300 && status <= 399) {
        // Not followed: the user is told where the server sent the document instead.
        if (const std::optional<std::string> location = m_request.ResponseHeader("Location"))
            message = AbsoluteAddress(vx::Utf8::ToWide(*location, vx::Utf8Policy::Replace));
    } else if (status >= 400 && status <= 499) {
        kind = WebDavErrorKind::Client;
        if (std::wstring resource; WebDavFindString(status, resource)) message = resource;
    } else if (status >= 600) {
        message += L"Unexpected error code number >= 600.";
    }
    RaiseWebDavError(kind, message, status, kLogName, __LINE__);
}

void CWebDav::CheckPropStatStatus(int code, const std::wstring& reason)
{
    if (code >= 200 && code <= 299 && code != 207) return;
    std::wstring message = reason;
    if (code == 207)
        message = vx::Utf8::ToWide(kMultistatus, vx::Utf8Policy::Replace);
    else if (code < 100 || code >= 600)
        message += L"Unexpected error code number < 100 or >= 600.";
    RaiseWebDavError(WebDavErrorKind::Status, message, code, "CWebDav::CheckPropStatStatus", __LINE__);
}

ASInt32 CWebDav::JudgeLockStatus(const char* logName, int line)
{
    try {
        CheckResponseStatus();
        return kLockHeld;
    } catch (CVxException* error) {
        const bool refused = m_status >= 400 && m_status <= 499 && error && error->GetErrorCode() == WebDavClientErrorCode;
        if (refused) return m_status;
        vx::RethrowGuarded(kWebDavErrorSource, logName, line);
    } catch (...) {
        vx::RethrowGuarded(kWebDavErrorSource, logName, line);
    }
}

void CWebDav::LoadXMLDocument(const char* logName, int line)
{
    if (!m_document.Load(m_request.ResponseText()))
        RaiseWebDavComError(m_document.ErrorCode(), m_document.ErrorText(), logName, line);
}

xmlNode* CWebDav::PropStat(const char* property)
{
    LoadXMLDocument("CWebDav::PropStat");
    for (const xmlNode* response : m_document.Elements("response")) {
        if (DavXmlReply::Children(response, "href").size() != 1) continue;
        for (const xmlNode* propstat : DavXmlReply::Children(response, "propstat")) {
            const auto props = DavXmlReply::Children(propstat, "prop");
            if (props.size() != 1) continue;
            const auto found = DavXmlReply::Children(props.front(), property);
            if (found.size() != 1) continue;
            const auto statuses = DavXmlReply::Children(propstat, "status");
            if (statuses.size() != 1) continue;
            // "HTTP/1.1 200 OK": protocol, code, and the reason after the second space.
            const std::wstring line = DavXmlReply::Text(statuses.front());
            const size_t first = line.find(L' ');
            const size_t second = first == std::wstring::npos ? std::wstring::npos : line.find(L' ', first + 1);
            const std::wstring code = first == std::wstring::npos ? std::wstring() : line.substr(first + 1, second - first - 1);
            const std::wstring reason = second == std::wstring::npos ? std::wstring() : line.substr(second + 1);
            CheckPropStatStatus(static_cast<int>(std::wcstol(code.c_str(), nullptr, 10)), reason);
            return found.front();
        }
    }
    return nullptr;
}

void CWebDav::SetIsDavCompliantOption()
{
    const std::optional<std::string> dav = m_request.ResponseHeader("DAV");
    m_isDavCompliant = dav && ListsItem(*dav, "1");
}

void CWebDav::SetLockingOption()
{
    const std::optional<std::string> allow = m_request.ResponseHeader("Allow");
    m_supportsLocking = allow && ListsItem(*allow, "LOCK") && ListsItem(*allow, "UNLOCK");
}

std::string CWebDav::UrlText() const { return DavHttpRequest::EncodeUrl(Utf8(m_url)); }
