// The one place where the plug-in reaches the host's info bar: a message of type 4 (a
// document's state) added for a document, and taken away again by its id. While the host's
// info-bar entries are not built, the message is shown as an alert note instead (its id is then
// below -1, and there is nothing to take away).
#pragma once

#include <string>

#include "tables/ViewerRecords.h"

// The id of the new message.
ASInt32 DavInfoBarAddText(AVDoc doc, const std::wstring& text);
void DavInfoBarRemoveText(ASInt32 messageId);
