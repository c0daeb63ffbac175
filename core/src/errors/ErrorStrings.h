#pragma once

#include <string>

#include "VxErrors.h"
#include "VxForeignErrors.h"

namespace vx::core {

// The texts of error codes, kept across threads (plug-ins register and report on worker threads).
// A code's text is the text it was registered or reported with; else the catalogue's text for a
// code the core knows, followed on a line of its own by the message MuPDF gave when the code was
// last caught from it; else a text naming the number.
class ErrorStrings {
public:
    // Codes handed out by Register are a system of their own (kVxErrSysRegistered), numbered
    // round its 65535 codes; only the newest registrations keep their texts, so that a caller
    // that registers at every failure does not grow the store without end.
    static constexpr size_t kKeptRegistrations = 4096;

    // A new code for the text at every call, whether or not the text was registered before.
    static ASErrorCode Register(const std::string& text);
    static void Reported(ASErrorCode code, const std::string& text);
    static void Captured(ASErrorCode code, const std::string& text);
    static std::string Text(ASErrorCode code);
    // Copies the text into a caller's buffer, cut to fit and always terminated.
    static void CopyText(ASErrorCode code, char* buffer, size_t size);
    static void Forget();
};

}  // namespace vx::core
