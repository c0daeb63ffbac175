// What goes to Evernote from the host's active document: the document's own file, the selected
// text as a UTF-16LE text file without a byte-order mark, a selected image as an upright JPEG.
#pragma once

#include <optional>
#include <string>

#include "tables/PDContentTypes.h"
#include "tables/ViewerRecords.h"

void EvernoteSendPDF();
void EvernoteSendText();
void EvernoteSendImage();
void EvernoteSendObject();

// Nothing is sent without text.
void SendText(AVDoc doc, const std::optional<std::wstring>& text);
void SendPDEImage(AVDoc doc, PDEImage image);

// A new empty file in the user's private temporary folder named after the file, with this
// extension, at the first name nothing stands at ("name.txt", else "name1.txt", "name2.txt" ...);
// empty when none could be made.
std::wstring MakeClipTempPath(const std::wstring& fileName, const std::wstring& extension);
