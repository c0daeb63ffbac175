// What the main window's "ZevaDori" entries share: texts as plug-ins give them (8-bit in the
// ANSI code page, ASText) and the core errors they raise for bad arguments and failed creations.
#pragma once

#include <string>

#include "Utf8.h"
#include "Converters/CASText2CT.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"

namespace frame_entry {

inline std::wstring Ansi(const char* text)
{
    return text ? vx::Utf8::ToWide(text, vx::Utf8Policy::Replace) : std::wstring();
}

inline std::wstring Wide(ASText text)
{
    const CASText2CT converted(text);
    return converted.Get() ? converted.Get() : std::wstring();
}

// 0x40000003 "Bad parameter in function %s." with the entry's name.
[[noreturn]] inline void RaiseBadParameter(const char* function)
{
    VX_ENTRY(gCoreHFT, Core_RaiseErrorWithMessageInFunction)(kVxErrBadParameter, "Bad parameter in function %s.",
                                                              function, 0);
    throw 0;
}

// The same logged with the source file and the line of the check, as the info bar's entries do.
[[noreturn]] inline void RaiseBadParameterAt(const char* source, int line, const char* function)
{
    const std::string message = "Bad parameter in function " + std::string(function) + ".";
    VX_ENTRY(gCoreHFT, Core_RaiseErrorWithMessage)(message.c_str(), kVxErrBadParameter, 0, source, line);
    throw 0;
}

// 0x40000002 with a message such as "Cannot create new menu item.".
[[noreturn]] inline void RaiseCannotCreate(const char* message, const char* function)
{
    VX_ENTRY(gCoreHFT, Core_RaiseErrorWithMessageInFunction)(kVxErrNoMemory, message, function, 8);
    throw 0;
}

}  // namespace frame_entry
