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

// The cause of the last code raised on this thread by a request, with whether its message adds to it.
struct FailureCause {
    ASErrorCode code = 0;
    int cause = 0;
    bool detailKept = false;
};
thread_local FailureCause tLastCause;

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

[[noreturn]] void RaiseWithCause(WebDavErrorKind kind, const std::wstring& message, intptr_t value, int cause,
                                 bool detailKept, const char* logName, int line)
{
    const std::string text = vx::Utf8::FromWide(message, vx::Utf8Policy::Replace);
    const ASErrorCode code = QZ_CALL(gASHFT, AS_RegisterErrorString)(4, text.c_str());
    CodeOfKind(kind) = code;
    tLastCause = FailureCause{code, cause, detailKept};
    RaiseWebDavMessage(text, code, value, kWebDavErrorSource, line, logName);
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
    const int status = static_cast<int>(value);
    // The plug-in's own text for a status says no more than its cause.
    std::wstring own;
    const bool detailKept = !(WebDavFindString(status, own) && own == message);
    RaiseWithCause(kind, message, value, kind == WebDavErrorKind::Com ? 0 : DavCauseOfStatus(status), detailKept,
                   logName, line);
}

void RaiseWebDavComError(int code, const std::string& text, const char* logName, int line)
{
    RaiseWithCause(WebDavErrorKind::Com, ComMessage(code, text), code, 0, true, logName, line);
}

void RaiseWebDavTransferError(int curlCode, const std::string& text, const char* logName, int line)
{
    // The user's own Cancel is said once, without the network library's words for it.
    const int cause = DavCauseOfTransfer(curlCode);
    RaiseWithCause(WebDavErrorKind::Com, ComMessage(curlCode, text), curlCode, cause,
                   cause != WebDavStringIds::kCancelled, logName, line);
}

int WebDavFailureCause(ASErrorCode code, bool& detailKept)
{
    if (code == 0 || tLastCause.code != code) return 0;
    detailKept = tLastCause.detailKept;
    return tLastCause.cause;
}
