// Conversions between wide text (wchar_t, one code point a unit) and the code pages and UTF-16LE;
// UTF-8 itself is vx::Utf8 (Utf8.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Code-page numbers as the Windows API names them; "ANSI" is UTF-8 on this platform.
constexpr int kQzCodePageAnsi = -1;
constexpr int kQzCodePageAscii = 20127;
constexpr int kQzCodePage1252 = 1252;
constexpr int kQzCodePageUtf8 = 65001;

// UTF-8 and "ANSI" are strict: ill-formed text fails. Single-byte pages map unrepresentable
// characters to `replacement`; *replaced tells whether any was.
bool QzBytesToWide(int codePage, std::string_view bytes, std::wstring& out);
bool QzWideToBytes(int codePage, std::wstring_view text, std::string& out, char replacement = '?',
                   bool* replaced = nullptr);

// UTF-16LE as files and records store it.
std::string QzWideToUtf16LE(std::wstring_view text);
bool QzUtf16LEToWide(std::string_view bytes, std::wstring& out);
