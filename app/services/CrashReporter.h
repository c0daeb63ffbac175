// The crash handler. On a fatal signal it writes the font list "FontLog.txt" and keeps, in a
// folder of its own under "CrashReports" in the user's program folder, the three files a crash
// report carries (the front document, the usage log "PIPLog.txt" and the font list) with a
// "CrashReport.txt" naming them. Nothing leaves the machine. Everything it writes at a crash is
// prepared beforehand, so the handler itself only makes folders and copies bytes with
// async-signal-safe calls; then the signal takes its default course.
#pragma once

#include <string>

class CrashReporter {
public:
    // Prepares the paths and installs the handler; false when the user's program folder cannot
    // be found.
    static bool Install();
    // Lists the fonts for a crash once; walking the fonts takes a while, so the program does it
    // on its first idle pass rather than at start-up.
    static void PrepareFontList();
    // Puts the handlers back that were there before.
    static void Uninstall();
    // The document of the open-document log's first line; empty when there is none.
    static void SetFrontDocument(const std::wstring& path);
};
