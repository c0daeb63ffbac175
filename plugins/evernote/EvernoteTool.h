// Evernote's command-line tool: where it is, and handing it one file for a new note.
#pragma once

#include <string>
#include <vector>

// The tool's path; empty while the tool was not found (the plug-in is then inactive).
std::wstring& EvernoteScriptPath();

// Runs "createNote /s <file> [/i <title>]", and after a success "showNotes /q any:", waiting for
// each to end; the outcome goes as one row into the host's output pane.
void SendToEvernoteTool(const std::wstring& file, const wchar_t* title);

// Adds the plug-in's message as a row of the host's output pane.
void ReportToOutputPane(int messageId);

// Starts the program with exactly these arguments (no shell) and waits for it; its exit code,
// -1 when it could not be started or did not exit by itself.
int RunEvernoteTool(const std::vector<std::wstring>& arguments);
