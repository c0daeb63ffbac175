#include "WebDavErrors.h"
#include "Utf8.h"
#include "VxRaise.h"

#include <cstdio>

#include "CVxException.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzText.h"
#include "tables/ASTable.h"

std::atomic<ASErrorCode> WebDavComErrorCode{0};
std::atomic<ASErrorCode> WebDavStatusErrorCode{0};
std::atomic<ASErrorCode> WebDavClientErrorCode{0};

namespace {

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
    } catch (...) {
    }
    return code;
}

void RaiseWebDavMessage(const std::string& message, ASErrorCode code, intptr_t value, const char* source, int line,
                        const char* function)
{
    ReportWebDavMessage(message, code, value, source, line);
    vx::RaiseThroughCore(code, source, line, function);
}

void RaiseWebDavError(WebDavErrorKind kind, const std::wstring& message, intptr_t value, const char* logName, int line)
{
    const std::string text = vx::Utf8::FromWide(message, vx::Utf8Policy::Replace);
    const ASErrorCode code = QZ_CALL(gASHFT, AS_RegisterErrorString)(4, text.c_str());
    CodeOfKind(kind) = code;
    RaiseWebDavMessage(text, code, value, kWebDavErrorSource, line, logName);
}

void RaiseWebDavComError(int code, const std::string& text, const char* logName, int line)
{
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "Error 0x%08x: ", static_cast<unsigned>(code));
    RaiseWebDavError(WebDavErrorKind::Com, vx::Utf8::ToWide(prefix + text, vx::Utf8Policy::Replace), code, logName, line);
}
