/*
 * Builds the root table, through which other modules look up further tables, convert atoms, raise
 * errors and write to the log. NewTable allocates and fills it, and CoreLifetime owns the result
 * and hands it out directly, without a table server. The two raising functions that carry a
 * message both build a description of the place and end in RaiseWithMessage, which records, logs
 * and then raises.
 */
#include "CoreTableEntries.h"

#include <cstdio>

#include "errors/CoreErrors.h"
#include "runtime/CoreRuntime.h"
#include "errors/EntryGuard.h"
#include "errors/ErrorStrings.h"
#include "runtime/TableFill.h"
#include "errors/ExceptionLog.h"
#include "tables/CoreTable.h"

namespace vx::core {

namespace {
constexpr const char* kDefaultInFunctionMessage = "Bad parameter in function %s.";

// The message is recorded and logged before the raise, since nothing after Raise runs. The code is
// printed as eight hex digits, so 26 appears as 0x0000001A; those ten characters and the
// terminator fit in the 16 bytes.
[[noreturn]] void RaiseWithMessage(ASErrorCode code, const std::string& message, const char* where)
{
    ErrorStrings::Reported(code, message);
    std::string block = "==============================\nError raised: ";
    char number[16];
    std::snprintf(number, sizeof number, "0x%08X", static_cast<unsigned>(code));
    block += number;
    block += "\nMessage: " + message + "\n" + where + "\n";
    ExceptionLog::Write(block.c_str());
    CoreErrors::Raise(code);
}

HFT Core_GetHFT(Atom name, ASUns32* version)
{
    return EntryGuard::Run([&] { return CoreRuntime::Get().Servers().Lookup(name, version); });
}

// Only the code is used; the location arguments are dropped and nothing is logged here.
void Core_RaiseError(ASErrorCode code, const char*, int, const char*) { CoreErrors::Raise(code); }

void Core_RaiseErrorWithMessage(const char* message, ASErrorCode code, intptr_t, const char* file, int line)
{
    // A null file becomes empty text, because building a std::string from null is undefined. For
    // "a.cpp" and 12 this gives "File: a.cpp", a line break and "Line: 12".
    std::string where = std::string("File: ") + (file ? file : "") + "\nLine: " + std::to_string(line);
    RaiseWithMessage(code, message ? message : "", where.c_str());
}

void Core_RaiseErrorWithMessageInFunction(ASErrorCode code, const char* message, const char* function, intptr_t)
{
    std::string where = std::string("Function: ") + (function ? function : "");
    RaiseWithMessage(code, CoreTableEntries::FormatInFunction(message, function), where.c_str());
}

Atom Core_AtomFromString(const char* text)
{
    if (!text) CoreErrors::Raise(kVxErrBadParameter);
    return EntryGuard::Run([&] { return CoreRuntime::Get().Atoms().FromString(text); });
}

const char* Core_AtomToString(Atom atom) { return CoreRuntime::Get().Atoms().ToString(atom); }

ASErrorCode Core_GetCurrentErrorCode() { return CoreErrors::Current(); }

void Core_WriteExceptionLog(const char* text) { ExceptionLog::Write(text); }
}  // namespace

// Copies the pattern character by character and replaces only the two known pairs. With function
// "Foo", "100%% bad in %s, %s" becomes "100% bad in Foo, %s": the second %s stays as text. A null
// message uses the default pattern, and a null function is replaced by nothing.
std::string CoreTableEntries::FormatInFunction(const char* message, const char* function)
{
    std::string pattern = message ? message : kDefaultInFunctionMessage;
    std::string out;
    bool substituted = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A % at the very end has no partner and is copied as it is.
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            char next = pattern[i + 1];
            if (next == '%' || (next == 's' && !substituted)) {
                out += next == '%' ? "%" : (function ? function : "");
                substituted = substituted || next == 's';
                // Skips the second character of the pair; without this the s or % would be copied
                // as well.
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

std::unique_ptr<HFTEntry[]> CoreTableEntries::NewTable()
{
    // make_unique sets the slots to zero, so a slot without an entry stays null.
    auto table = std::make_unique<HFTEntry[]>(vx::SlotCountOf(kCoreTableSlots));
    VX_PUT_ENTRY(table, Core_GetHFT);
    VX_PUT_ENTRY(table, Core_RaiseError);
    VX_PUT_ENTRY(table, Core_RaiseErrorWithMessage);
    VX_PUT_ENTRY(table, Core_RaiseErrorWithMessageInFunction);
    VX_PUT_ENTRY(table, Core_AtomFromString);
    VX_PUT_ENTRY(table, Core_AtomToString);
    VX_PUT_ENTRY(table, Core_GetCurrentErrorCode);
    VX_PUT_ENTRY(table, Core_WriteExceptionLog);
    return table;
}

}  // namespace vx::core
