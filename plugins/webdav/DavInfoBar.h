// A WebDAV document's state in the host's info bar: its read-only or lock message shown when the
// document opened and after every save, taken away before a save. Handlers of AVDocDidOpen,
// PDDocDidSave and PDDocWillSave; they never fail outward (errors are logged).
#pragma once

#include "tables/ViewerRecords.h"

// Shows the message of the document's state, when it is a WebDAV document with one.
void AddInfoBarMessage(AVDoc doc);

void WebDavOnDocDidOpen(AVDoc doc, void* clientData);
void WebDavOnDocDidSave(PDDoc doc, ASErrorCode error, void* clientData);
void WebDavOnDocWillSave(PDDoc doc, void* saveRecord, void* clientData);

void RegisterInfoBarHandlers(void* owner);
void UnregisterInfoBarHandlers(void* owner);
