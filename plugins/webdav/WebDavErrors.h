// How the WebDAV client fails: every failure becomes a core error whose message is registered
// as an error code of its own, reported with a value (system or network code, HTTP status) and
// raised. The last code registered of each kind is kept, so that the plug-in's front can tell
// a server's refusal from a failed request when it chooses the words it shows.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "VxTypes.h"

// A failing system, network or data step.
extern std::atomic<ASErrorCode> WebDavComErrorCode;
// An unexpected HTTP or property status (all but 4xx).
extern std::atomic<ASErrorCode> WebDavStatusErrorCode;
// An HTTP 4xx status.
extern std::atomic<ASErrorCode> WebDavClientErrorCode;

enum class WebDavErrorKind { Com, Status, Client };

// The source name the client's reports and raises carry.
inline constexpr const char kWebDavErrorSource[] = "CWebDav";

// Logs the message with its code and value through the core, and goes on; returns the code.
ASErrorCode ReportWebDavMessage(const std::string& message, ASErrorCode code, intptr_t value, const char* source,
                                int line);
// Logs the message the same way and raises its code.
[[noreturn]] void RaiseWebDavMessage(const std::string& message, ASErrorCode code, intptr_t value,
                                     const char* source, int line, const char* function);

// Registers the message as a new code of its kind, reports it with the value and raises it
// under the operation's log name ("CWebDav::Head" ...).
[[noreturn]] void RaiseWebDavError(WebDavErrorKind kind, const std::wstring& message, intptr_t value,
                                   const char* logName, int line);
// A failing system, network or data step: "Error 0x%08x: " with its code, then its own text.
[[noreturn]] void RaiseWebDavComError(int code, const std::string& text, const char* logName, int line);
// A request that got no reply, as a failing step with libcurl's code and text.
[[noreturn]] void RaiseWebDavTransferError(int curlCode, const std::string& text, const char* logName, int line);

// What the user can act on, when the code was raised on this thread by a refused or failed
// request whose cause has words of its own (DavFailureCause.h): those words, said once (with the
// address a redirect named); false otherwise.
bool WebDavFailureWords(ASErrorCode code, std::wstring& words);
