// The one place where the plug-in reaches the host's info bar: a message of type 4 (a
// document's state) added for a document, and taken away again by its id.
#pragma once

#include <string>

#include "tables/ViewerRecords.h"

// The id of the new message; -1 when the host has no info bar.
ASInt32 DavInfoBarAddText(AVDoc doc, const std::wstring& text);
void DavInfoBarRemoveText(ASInt32 messageId);
