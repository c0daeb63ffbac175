// Whether Evernote's command-line tool "ENScript.exe" is installed, and where.
//
// The places are registry values of the machine root, as an installer of the client (or of a
// stand-in for it) writes them:
//   1. "SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\evernote.exe", default value: the client
//      program, which must exist; the tool is taken to lie beside it.
//   2./3. "SOFTWARE\[Wow6432Node\]Microsoft\Windows\CurrentVersion\Uninstall\{F761359C-9CED-45AE-9A51-
//      9D6605CD55C4}", value "InstallLocation": the folder holding the tool, which must exist there as
//      an executable file.
// The answer is found once per process and kept.
#pragma once

#include <cstddef>

constexpr size_t kQzEvernotePathSize = 260;

// path, when given, is a buffer of kQzEvernotePathSize wide characters; it receives the tool's
// path on every call that answers true and an empty text otherwise.
bool FindEvernoteScriptTool(wchar_t* path);
// Forgets the kept answer (a later call probes again).
void QzResetEvernoteProbe();
