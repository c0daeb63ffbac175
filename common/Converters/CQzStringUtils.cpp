/*
 * Small text helpers: the hyphen-minus and U+2212 both count as minus, and a null pointer as empty
 * text.
 */
#include "CQzStringUtils.h"

bool IsMinusSign(wchar_t c) { return c == L'\u002D' || c == L'\u2212'; }

std::wstring MakeCString(const wchar_t* text) { return text ? std::wstring(text) : std::wstring(); }
