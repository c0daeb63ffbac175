// The text of a text selection, rebuilt word by word from the text the core recognises on its
// pages: selected lines separated by CR LF, a hyphen that ends a line dropped.
#pragma once

#include <optional>
#include <string>

#include "tables/PDContentTypes.h"
#include "tables/ViewerRecords.h"

// False when there is no selection or it has no ranges; out stays empty when no word was read.
bool GetTextFromPDText(AVDoc doc, PDText selection, std::optional<std::wstring>& out);
