// The plug-in's button in the File (backstage) column: it sends the whole active document to
// Evernote and is enabled while Evernote's tool is there and a document is open.
#pragma once

#include "tables/ZevaDoriEntries.h"

// Adds the button with its texts, key tip and picture; nothing when the host has no ribbon bar.
void AddEvernoteButton(AVResourceModule module);
// The host keeps the button after the library is gone: it is left without the plug-in's procedures.
void DetachEvernoteButton();
