#pragma once

#include <vector>

#include "VxTypes.h"

namespace vx::core {

class PdDocument;
class ScratchFile;

// Makes the new bytes of a save in a scratch file and reads them back before they replace
// anything: the file must open without repair, with the document's pages. A document without
// pages is not written (the core opens no such file). A whole save that meets objects MuPDF cannot
// read writes the rest, those objects as null, and gives their numbers. Raises with the cause.
class DocWriter {
public:
    // Incremental: the document's own bytes, then a section with its changes.
    static std::vector<int> Write(PdDocument& doc, bool incremental, ScratchFile& scratch);

private:
    static ASErrorCode Produce(PdDocument& doc, bool incremental, int descriptor);
    static std::vector<int> DropUnreadable(PdDocument& doc);
    static void ReadBack(PdDocument& doc, int descriptor);
    static bool IsUnreadable(PdDocument& doc, int number);
};

}  // namespace vx::core
