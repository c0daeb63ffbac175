// The font list "FontLog.txt" in the user's program folder, which the crash handler keeps with
// a crash: the fonts installed (name and file) and the faces the display offers with their
// logical-font fields, in the system's 8-bit text with "\r\n" line ends.
#pragma once

#include <string>

class CVxFontLogger {
public:
    // Empty on failure.
    static std::wstring GetPathToFontLog();
    // Writes the list; its path, or empty when the file cannot be created.
    static std::wstring GenerateFontLog();
    // The list's text as the file holds it.
    static std::string FontList();
};
