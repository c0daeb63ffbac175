/*
 * Formats the program's version as four numbers, the last of them always 0.
 */
#include "CloudIdentity.h"

#include <cstdio>

std::wstring GetProductVersionText()
{
    wchar_t text[64];
    std::swprintf(text, std::size(text), L"%d.%d.%d.%d", VX_VERSION_MAJOR, VX_VERSION_MINOR, VX_VERSION_PATCH, 0);
    return text;
}
