// The main window's own small commands: a new empty document, print, e-mail, send to Evernote,
// add a bookmark at the current view, close the other or all documents, and the account note.
// Print, e-mail and bookmarks need tables of plug-ins outside the program and Evernote its own
// plug-in; without the table the command is unavailable.
#pragma once

#include <string>

#include "model/CommandState.h"

class CVxAVFrameCommands {
public:
    // One page of 612 by 792 points, its "Creator" the product's name and major version.
    static void NewDocument();
    static void Print();
    static void UpdatePrint(vx::fw::CommandState& state);
    static bool CanPrint();
    static void Email();
    static bool CanEmail();
    static void SendToEvernote();
    static bool CanSendToEvernote();
    static void AddBookmark();
    static bool CanAddBookmark();
    // Closes every document (but the front one); a document whose user cancels stays.
    static void CloseDocuments(bool keepFront);
    static void ShowAccountNote();
    // The product's name and major version: the main window's caption and a new document's creator.
    static std::wstring ProductWithMajorVersion(const std::wstring& product);
};
