// The one place where the plug-in reaches the host's info bar: a message of type 4 (a
// document's state) added for a document, and taken away again by its id.
#pragma once

#include <string>

#include "tables/ViewerRecords.h"

// The line support reports name for a document's state that could not be shown.
inline constexpr int kAddInfoBarMessageLine = 45;

// The id of the new message; -1 when the host has no info bar.
ASInt32 DavInfoBarAddText(AVDoc doc, const std::wstring& text);
void DavInfoBarRemoveText(ASInt32 messageId);
