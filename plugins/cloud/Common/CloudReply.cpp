/*
 * Decides by request kind whether a JSON reply means success, and takes the user's name from it.
 * Sign-up, log-in, validation and resending need a success status and a fixed summary word, and an
 * account reply needs the status and a verified user. User status and file conversion rest on one
 * field alone.
 */
#include "CloudReply.h"

#include <cwchar>

namespace {

// "status" must be a string holding a decimal number from 200 to 299.
bool StatusIsSuccess(const CJsonDocument& reply)
{
    std::wstring status;
    if (!reply.GetString(L"status", status)) return false;
    // wcstol stops at the first character that is not part of a number, so "200 OK" passes, while
    // "OK" gives 0 and fails.
    const long code = std::wcstol(status.c_str(), nullptr, 10);
    return code >= 200 && code <= 299;
}

bool SummaryIs(const CJsonDocument& reply, const wchar_t* word) { return reply.GetStringOrEmpty(L"summary") == word; }

}  // namespace

bool CheckReplyStatus(const CJsonDocument& reply, CloudRequestKind kind)
{
    if (!reply.HasRoot()) return false;
    switch (kind) {
    case kCloudSignUp:
        return StatusIsSuccess(reply) && (SummaryIs(reply, L"ACCOUNT_CREATED") || SummaryIs(reply, L"USER_CREATION_INPROGRESS"));
    case kCloudLogin:
    case kCloudValidate: return StatusIsSuccess(reply) && SummaryIs(reply, L"AUTHORIZED");
    case kCloudAccount: {
        bool verified = false;
        return StatusIsSuccess(reply) && reply.GetBool(L"userInfo\\verified", verified) && verified;
    }
    case kCloudUserStatus: {
        int32_t remaining = 0;
        // Only the presence of the number counts; a reply with 0 remaining is still accepted.
        return reply.GetInt(L"docsRemaining", remaining);
    }
    case kCloudFileConvert: return !reply.GetStringOrEmpty(L"actorSecret").empty();
    case kCloudResendConfirmation: return StatusIsSuccess(reply) && SummaryIs(reply, L"USER_VERIFICATION_RESENT");
    default: return false;
    }
}

std::wstring GetFullNameFromReply(CloudRequestKind kind, const CJsonDocument& reply)
{
    std::wstring prefix;
    // These replies nest the name under userInfo, while a log-in reply has it at the top level;
    // other kinds give no name.
    if (kind == kCloudValidate || kind == kCloudAccount || kind == kCloudUserStatus)
        prefix = L"userInfo\\";
    else if (kind != kCloudLogin)
        return {};
    const std::wstring first = reply.GetStringOrEmpty(prefix + L"firstName");
    const std::wstring last = reply.GetStringOrEmpty(prefix + L"lastName");
    // A last name without a first name gives empty text.
    return !first.empty() && !last.empty() ? first + L" " + last : first;
}
