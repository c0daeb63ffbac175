// The one place where the plug-in reaches the host's info bar: a message of type 4 (a
// document's state) added for a document, and taken away again by its id. Until the host
// publishes its info-bar entries, the message is shown as an alert note and nothing is left to
// take away.
#pragma once

#include <string>

#include "tables/ViewerRecords.h"

// The id of the new message (1 or more).
ASInt32 DavInfoBarAddText(AVDoc doc, const std::wstring& text);
void DavInfoBarRemoveText(ASInt32 messageId);
