/*
 * Converts by making a temporary text object from one encoding and reading it in the other. Only a
 * pointer is passed in, so text ends at its first null character.
 */
#include "CabinetUtf8.h"

#include "CabinetValue.h"
#include "text/CoreTextEntries.h"

namespace vx::core {

std::wstring CabinetUtf8::ToWide(const std::string& text)
{
    const TextPtr object(ASExtra_TextFromString(text.c_str(), kHostEncoding));
    return ASExtra_TextGetUnicode(object.get());
}

std::string CabinetUtf8::FromWide(const std::wstring& text)
{
    const TextPtr object(ASExtra_TextFromUnicode(text.c_str(), kUnicodeHostEndian));
    return ASExtra_TextGetString(object.get(), kHostEncoding);
}

}  // namespace vx::core
