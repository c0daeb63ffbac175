#pragma once

#include <string>

#include <mupdf/pdf.h>

#include "tables/ASFileSysRecord.h"
#include "ProgressReport.h"

class CoreFile;
class PdDocument;

// Writes a document: incrementally to its own file, or whole to its file or another. The new
// bytes are made first; a local target is replaced by renaming a finished file beside it, so a
// failure leaves the old file whole; in another file system the document's own file is written
// over through its record. Unless it copies, the document is then read again from the
// file it was written to, which it now belongs to. Announced with 38 before and 19 after.
class DocSaver {
public:
    static void Save(PdDocument& doc, ASInt32 flags, ASPathName path, ASFileSys fileSys, ProgressReport::Monitor monitor);
    static void SaveToFile(PdDocument& doc, ASInt32 flags, CoreFile& file, ProgressReport::Monitor monitor);

private:
    // Runs a save between its notices under the document's lock, the document busy and the
    // monitor told; flags change unless it copies.
    template <class Body>
    static void Announced(PdDocument& doc, ASInt32 flags, ProgressReport::Monitor monitor, Body&& body);
    static void Reopen(PdDocument& doc, ASFileSysRec& fileSys, ASPathName path);
    static void Write(PdDocument& doc, bool incremental, ASFileSysRec& fileSys, ASPathName path);
    static void WriteInto(PdDocument& doc, bool incremental, CoreFile& file);
    static void Produce(PdDocument& doc, bool incremental, const std::string& path);
    static std::string ReadAll(CoreFile& file);
    static bool IsOwnFile(ASFileSysRec& fileSys, ASPathName path, CoreFile* own, ASPathName ownPath);
    static ASFileSysRec& OwnFileSys(CoreFile& own);
    static void WriteThrough(ASFileSysRec& fileSys, ASPathName path, const std::string& bytes);
};
