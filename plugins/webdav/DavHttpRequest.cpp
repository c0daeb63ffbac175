/*
 * Runs one HTTP exchange at a time on the calling thread by driving a libcurl easy handle through
 * a multi handle made for each transfer. Open resets the request, headers and options follow, and
 * a Send variant enters Perform, which calls Transfer once and, after a 401, lets SignIn repeat it
 * with credentials. Meanwhile libcurl calls back with header lines, body bytes and requests for
 * upload data; the callbacks leave their findings in members, from which Transfer decides between
 * success and an error. Options set before Open are lost. The timeouts are shared by the process
 * under a mutex.
 */
#include "DavHttpRequest.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <strings.h>

#include "CQzProgressBarCtrl.h"
#include "DavSignIn.h"
#include "FullIO.h"
#include "GUI/QzCurlApi.h"
#include "GUI/QzCurlSetup.h"

namespace {

using Clock = std::chrono::steady_clock;

// The longest single wait, so a cancel or a stall is noticed within about this time even when the
// server is silent.
constexpr int kPollSliceMilliseconds = 50;
// What libcurl reports for a transfer that took too long.
constexpr int kTimedOut = CURLE_OPERATION_TIMEDOUT;
constexpr int kUnauthorized = 401;
// How often one request asks the user before the server's refusal stands.
constexpr int kMaxSignInPrompts = 3;
constexpr const char kCancelledText[] = "The transfer was cancelled.";

// The stall time a test of the whole program gives it.
DavHttpRequest::Timeouts FromEnvironment()
{
    DavHttpRequest::Timeouts timeouts;
    if (const char* stall = std::getenv("VX_WEBDAV_STALL_MS")) {
        char* end = nullptr;
        const long milliseconds = std::strtol(stall, &end, 10);
        // Only a whole positive decimal number counts: "1500" gives 1500 ms, while "1500ms", "0"
        // and an empty value keep the default.
        if (end != stall && *end == 0 && milliseconds > 0) timeouts.stall = std::chrono::milliseconds(milliseconds);
    }
    return timeouts;
}

std::mutex gTimeoutsMutex;
// The environment is read once, when the globals are initialised; a later change of the variable
// has no effect.
DavHttpRequest::Timeouts gTimeouts = FromEnvironment();

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Text of nothing but whitespace has no first character to keep, and substr would throw on
    // npos.
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

void DavHttpRequest::SetTimeouts(const Timeouts& timeouts)
{
    std::lock_guard lock(gTimeoutsMutex);
    gTimeouts = timeouts;
}

// Hands out a copy, so a transfer under way keeps the limits it began with when SetTimeouts is
// called meanwhile.
DavHttpRequest::Timeouts DavHttpRequest::GetTimeouts()
{
    std::lock_guard lock(gTimeoutsMutex);
    return gTimeouts;
}

// Spaces, controls and bytes outside ASCII go percent-encoded, as browsers send them.
std::string DavHttpRequest::EncodeUrl(const std::string& url)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The bytes are taken as unsigned, since a negative char would index outside the hex table. A
    // "%" passes unchanged, so what is encoded already isn't encoded twice: "a b%20c" becomes
    // "a%20b%20c", and the UTF-8 bytes C3 A9 become "%C3%A9".
    for (unsigned char c : url) {
        if (c <= 0x20 || c >= 0x7F) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// libcurl keeps a pointer to the error buffer, so the vector gets its full size here and must not
// be resized later.
DavHttpRequest::DavHttpRequest() : m_curlError(CURL_ERROR_SIZE, '\0')
{
    m_curl = QzCurl().easyInit();
}

DavHttpRequest::~DavHttpRequest()
{
    QzCurl().slistFreeAll(m_headers);
    if (m_curl) QzCurl().easyCleanup(m_curl);
}

void DavHttpRequest::Open(const std::string& method, const std::string& url)
{
    // libcurl doesn't copy the header list, so it must live until the request's last transfer is
    // over. The reset below also clears the handle's pointer to the list freed here.
    QzCurl().slistFreeAll(m_headers);
    m_headers = nullptr;
    m_uploadFile = -1;
    m_responseFile = -1;
    m_maxResponseText = kMaxResponseText;
    m_endAtSuccessHeaders = false;
    m_status = 0;
    m_statusText.clear();
    m_responseHeaders.clear();
    m_responseText.clear();
    m_errorCode = 0;
    m_errorText.clear();
    if (!m_curl) return;
    // Without the reset, options of the last request, such as CURLOPT_NOBODY or CURLOPT_UPLOAD,
    // would carry over into this one.
    QzCurl().easyReset(m_curl);
    // A name and password typed into the address are kept for its server, not sent in it.
    m_url = DavSignIn::TakeFromAddress(EncodeUrl(url));
    // The address without its credentials is also the key by which Perform and SignIn look up what
    // is known for the server.
    QzCurl().easySetopt(m_curl, CURLOPT_URL, m_url.c_str());
    QzCurl().easySetopt(m_curl, CURLOPT_ERRORBUFFER, m_curlError.data());
    QzCurl().easySetopt(m_curl, CURLOPT_HEADERFUNCTION, &DavHttpRequest::OnHeader);
    QzCurl().easySetopt(m_curl, CURLOPT_HEADERDATA, this);
    QzCurl().easySetopt(m_curl, CURLOPT_WRITEFUNCTION, &DavHttpRequest::OnBody);
    QzCurl().easySetopt(m_curl, CURLOPT_WRITEDATA, this);
    // With only a custom method name, libcurl would wait for the body whose length a HEAD reply
    // announces but which never comes.
    if (method == "HEAD")
        QzCurl().easySetopt(m_curl, CURLOPT_NOBODY, 1L);
    else
        QzCurl().easySetopt(m_curl, CURLOPT_CUSTOMREQUEST, method.c_str());
}

void DavHttpRequest::SetRequestHeader(const std::string& name, const std::string& value)
{
    // Appending keeps the order of the calls. An empty value makes libcurl leave its own header of
    // that name out instead of sending it empty; SendFile relies on this for "Expect".
    m_headers = QzCurl().slistAppend(m_headers, (name + ": " + value).c_str());
}

void DavHttpRequest::SetResponseFile(int file) { m_responseFile = file; }

bool DavHttpRequest::Send() { return Perform(); }

bool DavHttpRequest::Send(const std::string& body)
{
    if (m_curl) {
        // The size must be set before the copy is made: libcurl then copies that many bytes, zero
        // bytes included, instead of stopping at the first zero. The method name given to Open
        // still replaces the POST that a body implies.
        QzCurl().easySetopt(m_curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        QzCurl().easySetopt(m_curl, CURLOPT_COPYPOSTFIELDS, body.c_str());
    }
    return Perform();
}

bool DavHttpRequest::SendFile(int file, uint64_t size)
{
    m_uploadFile = file;
    m_uploadSize = size;
    m_uploaded = 0;
    // The whole body goes at once, without waiting for the server to ask for it.
    SetRequestHeader("Expect", "");
    if (m_curl) {
        QzCurl().easySetopt(m_curl, CURLOPT_UPLOAD, 1L);
        QzCurl().easySetopt(m_curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
        QzCurl().easySetopt(m_curl, CURLOPT_READFUNCTION, &DavHttpRequest::OnUpload);
        QzCurl().easySetopt(m_curl, CURLOPT_READDATA, this);
        // A sign-in sends the body again.
        QzCurl().easySetopt(m_curl, CURLOPT_SEEKFUNCTION, &DavHttpRequest::OnUploadSeek);
        QzCurl().easySetopt(m_curl, CURLOPT_SEEKDATA, this);
    }
    return Perform();
}

std::optional<std::string> DavHttpRequest::ResponseHeader(const std::string& name) const
{
    std::optional<std::string> value;
    for (const auto& [key, text] : m_responseHeaders) {
        if (strcasecmp(key.c_str(), name.c_str()) != 0) continue;
        // Two challenges sent as separate headers, "Digest x" and "Basic y", come back as "Digest
        // x, Basic y", so SignIn sees both at once.
        value = value ? *value + ", " + text : text;
    }
    return value;
}

size_t DavHttpRequest::OnHeader(char* data, size_t size, size_t count, void* self)
{
    auto* request = static_cast<DavHttpRequest*>(self);
    // libcurl hands over one complete header line at a time, the blank one at the end included,
    // and without a terminating zero, hence the explicit length.
    const std::string line(data, size * count);
    request->ReadHeaderLine(line);
    if (!request->EndsRequest(line)) return size * count;
    // Taking less than given stops the transfer; Transfer() counts it as the reply it is.
    request->m_endedAtHeaders = true;
    return 0;
}

bool DavHttpRequest::EndsRequest(const std::string& line) const
{
    const bool lastLine = line == "\r\n" || line == "\n";
    // An upload is complete once all m_uploadSize bytes were read for libcurl; -1 as the file
    // means there is none. If the server answers 200 after 4096 of 10000 bytes, the transfer goes
    // on and the reply's body is read as usual. The status range keeps the blank line after an
    // interim 100 from ending the request.
    const bool allSent = m_uploadFile < 0 || m_uploaded == m_uploadSize;
    return m_endAtSuccessHeaders && lastLine && m_status >= 200 && m_status <= 299 && allSent;
}

void DavHttpRequest::ReadHeaderLine(std::string line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.rfind("HTTP/", 0) == 0) {
        // A new status line (after an interim reply): what came before belongs to that one.
        m_responseHeaders.clear();
        m_responseText.clear();
        m_status = 0;
        m_statusText.clear();
        const size_t first = line.find(' ');
        if (first == std::string::npos) return;
        const size_t second = line.find(' ', first + 1);
        // "HTTP/1.1 404 Not Found" gives the code "404" and the text "Not Found"; "HTTP/1.1 200"
        // has no second space, so the code runs to the end and the text stays empty.
        const std::string code = line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        // The limit of three digits keeps std::stoi from overflowing. Anything else leaves status
        // 0, which counts neither as success nor as a 401.
        const bool number = !code.empty() && code.size() <= 3 &&
                            std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isdigit(c); });
        m_status = number ? std::stoi(code) : 0;
        if (second != std::string::npos) m_statusText = Trimmed(line.substr(second + 1));
        return;
    }
    const size_t colon = line.find(':');
    // Skips lines without a name, such as the blank one that ends the headers. Only the first
    // colon separates, so a value may hold more of them, as an address does.
    if (colon == std::string::npos || colon == 0) return;
    m_responseHeaders.emplace_back(Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
}

size_t DavHttpRequest::OnBody(char* data, size_t size, size_t count, void* self)
{
    return static_cast<DavHttpRequest*>(self)->TakeBody(data, size * count);
}

size_t DavHttpRequest::TakeBody(const char* data, size_t length)
{
    // The headers come before the body, so the status is known here. The body of a refusal, such
    // as a 401 before a sign-in, stays out of the file, and the accepted reply then starts at
    // offset 0.
    if (m_responseFile >= 0 && m_status >= 200 && m_status <= 299) {
        if (!vx::FullIO::Write(m_responseFile, data, length, m_fileBytes)) {
            // errno has to be saved at once, before another call changes it. Returning 0 makes
            // libcurl abort with a general write error; Transfer reports this saved cause instead.
            m_fileError = errno;
            return 0;
        }
        m_fileBytes += length;
        return length;
    }
    // The limit itself is allowed: with the default, a reply of 8388608 bytes passes and one byte
    // more fails.
    if (m_responseText.size() + length > m_maxResponseText) {
        m_textTooLarge = true;
        return 0;
    }
    m_responseText.append(data, length);
    return length;
}

size_t DavHttpRequest::OnUpload(char* data, size_t size, size_t count, void* self)
{
    auto* request = static_cast<DavHttpRequest*>(self);
    // The subtraction can't wrap, because m_uploaded never exceeds m_uploadSize here or in
    // OnUploadSeek. With 100000 bytes and a buffer of 65536, the requests are for 65536, then
    // 34464, and then 0 ends the body.
    const uint64_t wanted = std::min<uint64_t>(size * count, request->m_uploadSize - request->m_uploaded);
    if (wanted == 0) return 0;
    const ssize_t got = vx::FullIO::Read(request->m_uploadFile, data, wanted, request->m_uploaded);
    // A file that turns out shorter than the size announced reads as 0, which libcurl would take
    // for a regular end of the body; it is turned into an I/O error and an abort.
    if (got <= 0) {
        request->m_fileError = got < 0 ? errno : EIO;
        return CURL_READFUNC_ABORT;
    }
    request->m_uploaded += static_cast<uint64_t>(got);
    return static_cast<size_t>(got);
}

int DavHttpRequest::OnUploadSeek(void* self, curl_off_t offset, int origin)
{
    auto* request = static_cast<DavHttpRequest*>(self);
    // A position equal to the size is allowed, and the next read then ends the body. Refusing
    // larger ones keeps the subtraction in OnUpload from wrapping.
    if (origin != SEEK_SET || offset < 0 || static_cast<uint64_t>(offset) > request->m_uploadSize)
        return CURL_SEEKFUNC_CANTSEEK;
    request->m_uploaded = static_cast<uint64_t>(offset);
    return CURL_SEEKFUNC_OK;
}

bool DavHttpRequest::Perform()
{
    // Where the server took a name and password before, they go at once.
    std::optional<DavSignIn::Credentials> sent;
    if (auto known = DavSignIn::KnownFor(m_url)) {
        UseCredentials(known->first.scheme, known->second);
        sent = std::move(known->second);
    }
    if (!Transfer()) return false;
    // Any status counts as success here, 404 and 500 too, since a reply was read; callers must
    // look at Status(). SignIn has to know what was sent, so that it doesn't try the same
    // credentials again.
    return m_status == kUnauthorized ? SignIn(std::move(sent)) : true;
}

void DavHttpRequest::UseCredentials(const std::string& scheme, const DavSignIn::Credentials& credentials)
{
    // The next transfer sends the upload from its first byte again.
    m_uploaded = 0;
    // One way only: with several, the network library first asks again without credentials.
    QzCurl().easySetopt(m_curl, CURLOPT_HTTPAUTH, static_cast<long>(scheme == "digest" ? CURLAUTH_DIGEST : CURLAUTH_BASIC));
    QzCurl().easySetopt(m_curl, CURLOPT_USERNAME, credentials.user.c_str());
    QzCurl().easySetopt(m_curl, CURLOPT_PASSWORD, credentials.password.c_str());
}

bool DavHttpRequest::SignIn(std::optional<DavSignIn::Credentials> tried)
{
    // Each round answers one 401. Credentials just refused are forgotten and the user is asked;
    // otherwise a set kept for this challenge is tried without asking. Rounds after the first come
    // with refused credentials, so a kept set is tried once at most. If the first transfer went
    // without credentials, a kept set and three prompts make five transfers at most, and then the
    // 401 is the reply.
    int asked = 0;
    while (m_status == kUnauthorized) {
        const std::optional<std::string> authenticate = ResponseHeader("WWW-Authenticate");
        // Without a challenge the refusal stands; with one of another kind nothing can answer it.
        if (!authenticate) return true;
        const DavSignIn::Challenge challenge = DavSignIn::ChallengeOf(m_url, *authenticate);
        if (challenge.scheme.empty()) return Fail(CURLE_AUTH_ERROR, "The server's way of signing in is not supported.");
        std::optional<DavSignIn::Credentials> credentials;
        const bool rejected = tried.has_value();
        if (rejected)
            DavSignIn::Forget(challenge);
        else
            credentials = DavSignIn::Known(challenge);
        if (!credentials) {
            if (asked++ == kMaxSignInPrompts) return true;
            credentials = DavSignIn::Ask(challenge, rejected ? tried->user : std::string(), rejected);
        }
        // The user gave up: the server's refusal is the reply.
        if (!credentials) return true;
        UseCredentials(challenge.scheme, *credentials);
        if (!Transfer()) return false;
        // Any status but 401, even a 404, counts as the server having taken the credentials. When
        // the transfer fails without a reply, nothing is kept.
        if (m_status != kUnauthorized) DavSignIn::Keep(challenge, *credentials);
        tried = std::move(credentials);
    }
    return true;
}

bool DavHttpRequest::Transfer()
{
    // One request may run several transfers, so these start over each time. The status and headers
    // of the previous reply are cleared by the next status line instead.
    m_fileBytes = 0;
    m_fileError = 0;
    m_textTooLarge = false;
    m_endedAtHeaders = false;
    m_curlError[0] = 0;
    if (!m_curl) return Fail(CURLE_FAILED_INIT, "The network library could not be started.");
    const Timeouts timeouts = GetTimeouts();
    // The list is set only now, because the first SetRequestHeader changes its head from null and
    // the handle stores just the pointer.
    QzCurl().easySetopt(m_curl, CURLOPT_HTTPHEADER, m_headers);
    // A stall is told by the wait below, not by libcurl; redirects are replies of their own.
    QzCurlSetup{.connectTimeoutMs = static_cast<long>(timeouts.connect.count())}.ApplyTo(m_curl);

    if (CQzProgressBarCtrl::JobCancelled()) return Fail(CURLE_ABORTED_BY_CALLBACK, kCancelledText);
    // The multi interface lets the wait be cut when too little moved in a period, or the user cancelled.
    CURLM* multi = QzCurl().multiInit();
    if (!multi) return Fail(CURLE_OUT_OF_MEMORY, "The network library could not be started.");
    QzCurl().multiAddHandle(multi, m_curl);
    int running = 0;
    CURLMcode state = QzCurl().multiPerform(multi, &running);
    // Multiplying before dividing keeps stall times that aren't whole seconds exact: 512 bytes a
    // second over 60000 ms asks for 30720 bytes, over 500 ms for 256.
    const curl_off_t periodBytes =
        static_cast<curl_off_t>(timeouts.minimumRate * static_cast<uint64_t>(timeouts.stall.count()) / 1000);
    curl_off_t periodStartBytes = 0;
    Clock::time_point periodStart = Clock::now();
    bool tooSlow = false, cancelled = false;
    while (state == CURLM_OK && running) {
        state = QzCurl().multiPoll(multi, nullptr, 0, kPollSliceMilliseconds, nullptr);
        if (state == CURLM_OK) state = QzCurl().multiPerform(multi, &running);
        // A transfer that has just ended is judged by its result, even if the user cancelled
        // during the same slice.
        if (!running) break;
        if (CQzProgressBarCtrl::JobCancelled()) {
            cancelled = true;
            break;
        }
        // Progress is judged once per whole period, not over a sliding window. If enough bytes
        // arrive in the first second of a 60 s period and none after it, that period passes and
        // the next one fails, about 120 s after the start.
        if (Clock::now() - periodStart < timeouts.stall) continue;
        const curl_off_t moved = BytesMoved();
        // At least one byte, whatever the rate: a period in which nothing moved is a stall.
        if (moved - periodStartBytes < std::max<curl_off_t>(periodBytes, 1)) {
            tooSlow = true;
            break;
        }
        periodStartBytes = moved;
        periodStart = Clock::now();
    }
    // The messages must be read before the handle is removed, as they don't outlive that. After a
    // cancel or a stall there is no final message and the result stays CURLE_OK, so those flags
    // are tested by themselves below.
    CURLcode result = CURLE_OK;
    int left = 0;
    while (CURLMsg* message = QzCurl().multiInfoRead(multi, &left))
        if (message->msg == CURLMSG_DONE) result = message->data.result;
    QzCurl().multiRemoveHandle(multi, m_curl);
    QzCurl().multiCleanup(multi);

    // The order of these tests matters. An end at the headers reaches libcurl as a failed write,
    // so it must be recognised before the result is looked at. The causes noted by the callbacks
    // come before libcurl's own text, which would only say that reading or writing failed.
    if (m_endedAtHeaders) return true;
    if (cancelled) return Fail(CURLE_ABORTED_BY_CALLBACK, kCancelledText);
    if (tooSlow)
        return Fail(kTimedOut, "Fewer than " + std::to_string(std::max<curl_off_t>(periodBytes, 1)) + " bytes moved in " +
                                   std::to_string(timeouts.stall.count()) + " ms.");
    if (state != CURLM_OK) return Fail(CURLE_RECV_ERROR, QzCurl().multiStrerror(state));
    if (m_fileError) return Fail(result, std::strerror(m_fileError));
    if (m_textTooLarge) return Fail(result, "The server's reply is too large.");
    if (result != CURLE_OK) return Fail(result, m_curlError[0] ? m_curlError.data() : QzCurl().easyStrerror(result));
    return true;
}

curl_off_t DavHttpRequest::BytesMoved() const
{
    curl_off_t down = 0, up = 0;
    long headerBytes = 0;
    QzCurl().easyGetinfo(m_curl, CURLINFO_SIZE_DOWNLOAD_T, &down);
    QzCurl().easyGetinfo(m_curl, CURLINFO_SIZE_UPLOAD_T, &up);
    QzCurl().easyGetinfo(m_curl, CURLINFO_HEADER_SIZE, &headerBytes);
    // Header bytes count too, so a reply that is still sending its headers isn't taken for a
    // stall.
    return down + up + headerBytes;
}

// Returns false so that callers can return its result directly. The status and headers stay as
// they were: when the transfer after a 401 can't connect, Status() still gives 401, so the result
// of Send must be checked first.
bool DavHttpRequest::Fail(int code, std::string text)
{
    m_errorCode = code;
    m_errorText = std::move(text);
    return false;
}
