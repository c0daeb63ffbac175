#pragma once

#include <string>

#include <mupdf/pdf.h>

#include "tables/ASFileSysRecord.h"

class CoreFile;
class PdDocument;

// Writes a document: incrementally to its own file, or whole to its file or another. The new
// bytes are made first; a local target is replaced by renaming a finished file beside it, so a
// failure leaves the old file whole. Announced with 38 before and 19 after.
class DocSaver {
public:
    static void Save(PdDocument& doc, ASInt32 flags, ASPathName path, ASFileSys fileSys);
    static void SaveToFile(PdDocument& doc, ASInt32 flags, CoreFile& file);

private:
    // Runs a save between its notices under the document's lock; flags change unless it copies.
    template <class Body>
    static void Announced(PdDocument& doc, ASInt32 flags, Body&& body);
    static void Write(PdDocument& doc, bool incremental, ASFileSysRec& fileSys, ASPathName path);
    static void Produce(PdDocument& doc, bool incremental, const std::string& path);
    static std::string ReadAll(CoreFile& file);
    static bool IsSameLocalFile(ASFileSysRec& fileSys, ASPathName path, CoreFile& own, ASPathName ownPath);
    static ASFileSysRec& OwnFileSys(CoreFile& own);
    static void WriteThrough(ASFileSysRec& fileSys, ASPathName path, const std::string& bytes);
};
