#include "CoreErrors.h"

#include <map>
#include <mutex>

#include "CVxException.h"

namespace {
constexpr int kRingSize = 16;

thread_local ASErrorCode tCurrentCode = 0;
thread_local CVxException tRing[kRingSize];
thread_local int tNext = 0;

std::mutex& MessageMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<ASErrorCode, std::string>& Messages()
{
    static std::map<ASErrorCode, std::string> messages;
    return messages;
}
}  // namespace

void CoreErrors::Raise(ASErrorCode code)
{
    tCurrentCode = code;
    CVxException* exception = &tRing[tNext];
    tNext = (tNext + 1) % kRingSize;
    *exception = CVxException(code);
    throw exception;
}

ASErrorCode CoreErrors::Current() { return tCurrentCode; }

void CoreErrors::SetMessage(ASErrorCode code, const std::string& message)
{
    std::lock_guard lock(MessageMutex());
    Messages()[code] = message;
}

std::string CoreErrors::Message(ASErrorCode code)
{
    std::lock_guard lock(MessageMutex());
    auto found = Messages().find(code);
    return found == Messages().end() ? std::string() : found->second;
}

void CoreErrors::ForgetMessages()
{
    std::lock_guard lock(MessageMutex());
    Messages().clear();
}
