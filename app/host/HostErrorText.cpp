/*
 * Asks the core for the text of an error code and widens it from UTF-8.
 */
#include "HostErrorText.h"

#include "Utf8.h"
#include "VxTableCells.h"
#include "tables/ASTable.h"

namespace {
constexpr size_t kErrorTextBytes = 1024;
}  // namespace

std::wstring HostErrorText(ASErrorCode code)
{
    // Zeroed, so the result is empty if the core writes nothing.
    char text[kErrorTextBytes] = {};
    VX_ENTRY(gASHFT, AS_GetErrorString)(code, text, sizeof text);
    return vx::Utf8::ToWide(text, vx::Utf8Policy::Replace);
}
