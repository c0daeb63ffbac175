#include "WebDavErrors.h"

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

void RaiseWebDavError(WebDavErrorKind kind, const std::wstring& message, intptr_t value, const char* logName, int line)
{
    const std::string text = QzWideToUtf8OrEmpty(message);
    const ASErrorCode code = QZ_CALL(gASHFT, AS_RegisterErrorString)(4, text.c_str());
    CodeOfKind(kind) = code;
    QZ_CALL(gCoreHFT, Core_RaiseErrorWithMessage)(text.c_str(), code, value, kWebDavErrorSource, line);
    QZ_CALL(gCoreHFT, Core_RaiseError)(code, kWebDavErrorSource, line, logName);
    throw new CVxException(code);
}

void RaiseWebDavComError(int code, const std::string& text, const char* logName, int line)
{
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "Error 0x%08x: ", static_cast<unsigned>(code));
    RaiseWebDavError(WebDavErrorKind::Com, QzUtf8ToWideOrEmpty(prefix + text), code, logName, line);
}
