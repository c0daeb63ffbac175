#include "WebDavErrors.h"
#include "DavFailureCause.h"
#include "WebDavStringIds.h"
#include "WebDavStrings.h"
#include "Utf8.h"
#include "VxRaise.h"

#include <cstdio>

#include "CVxException.h"
#include "Utilities/QzGuard.h"
#include "Converters/QzText.h"
#include "tables/ASTable.h"

std::atomic<ASErrorCode> WebDavComErrorCode{0};
std::atomic<ASErrorCode> WebDavStatusErrorCode{0};
std::atomic<ASErrorCode> WebDavClientErrorCode{0};

namespace {

// The last code raised on this thread by a request, with the words that name its cause.
struct FailureWords {
    ASErrorCode code = 0;
    std::wstring words;
};
thread_local FailureWords tLastWords;

std::atomic<ASErrorCode>& CodeOfKind(WebDavErrorKind kind)
{
    switch (kind) {
    case WebDavErrorKind::Com: return WebDavComErrorCode;
    case WebDavErrorKind::Status: return WebDavStatusErrorCode;
    case WebDavErrorKind::Client: break;
    }
    return WebDavClientErrorCode;
}

}  // namespace

ASErrorCode ReportWebDavMessage(const std::string& message, ASErrorCode code, intptr_t value, const char* source,
                                int line)
{
    try {
        QZ_CALL(gCoreHFT, Core_RaiseErrorWithMessage)(message.c_str(), code, value, source, line);
    } catch (CVxException*) {
        // The core keeps the message and the code, then raises: reporting is all that is wanted here.
    }
    return code;
}

void RaiseWebDavMessage(const std::string& message, ASErrorCode code, intptr_t value, const char* source, int line,
                        const char* function)
{
    ReportWebDavMessage(message, code, value, source, line);
    vx::RaiseThroughCore(code, source, line, function);
}

namespace {

[[noreturn]] void RaiseWithWords(WebDavErrorKind kind, const std::wstring& message, intptr_t value,
                                 std::wstring words, const char* logName, int line)
{
    const std::string text = vx::Utf8::FromWide(message, vx::Utf8Policy::Replace);
    const ASErrorCode code = QZ_CALL(gASHFT, AS_RegisterErrorString)(4, text.c_str());
    CodeOfKind(kind) = code;
    tLastWords = FailureWords{code, std::move(words)};
    RaiseWebDavMessage(text, code, value, kWebDavErrorSource, line, logName);
}

// A refusing status in the user's words: a redirect with the address it names, a cause of its
// own, the plug-in's text for the status, else the status and what it stands for.
std::wstring StatusWords(int status, const std::wstring& message)
{
    if (status >= 300 && status <= 399) return WebDavLoadString(WebDavStringIds::kMovedElsewhere) + L"\n" + message;
    if (const int cause = DavCauseOfStatus(status)) return WebDavLoadString(cause);
    if (status < 400 || status > 599) return {};
    if (std::wstring own; WebDavFindString(status, own)) return own;
    return DavStatusExplanation(status);
}

std::wstring ComMessage(int code, const std::string& text)
{
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "Error 0x%08x: ", static_cast<unsigned>(code));
    return vx::Utf8::ToWide(prefix + text, vx::Utf8Policy::Replace);
}

}  // namespace

void RaiseWebDavError(WebDavErrorKind kind, const std::wstring& message, intptr_t value, const char* logName, int line)
{
    const std::wstring words = kind == WebDavErrorKind::Com ? std::wstring() : StatusWords(static_cast<int>(value), message);
    RaiseWithWords(kind, message, value, words, logName, line);
}

void RaiseWebDavComError(int code, const std::string& text, const char* logName, int line)
{
    RaiseWithWords(WebDavErrorKind::Com, ComMessage(code, text), code, {}, logName, line);
}

void RaiseWebDavTransferError(int curlCode, const std::string& text, const char* logName, int line)
{
    // A cause is said once, without the network library's words and code for it.
    const int cause = DavCauseOfTransfer(curlCode);
    RaiseWithWords(WebDavErrorKind::Com, ComMessage(curlCode, text), curlCode, cause ? WebDavLoadString(cause) : std::wstring(),
                   logName, line);
}

bool WebDavFailureWords(ASErrorCode code, std::wstring& words)
{
    if (code == 0 || tLastWords.code != code || tLastWords.words.empty()) return false;
    words = tLastWords.words;
    return true;
}
