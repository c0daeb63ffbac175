#pragma once

#include <string>
#include <vector>

#include "tables/ASFileSysRecord.h"
#include "document/ProgressReport.h"

namespace vx::core {

class CoreFile;
class PdDocument;

// Writes a document: incrementally to its own file, or whole to its file or another. The new
// bytes are made in a scratch file and read back (DocWriter) before anything is replaced: a local
// target is replaced by renaming the scratch file beside it, another file system's file is
// written over through its record. Nothing is written while the document's file is no longer the
// one it read. Unless it copies, the document is then read again from the file it was written
// to, which it now belongs to. Announced with 38 before and 19 after; any failure leaves the
// target and the document as they were.
class DocSaver {
public:
    static void Save(PdDocument& doc, ASInt32 flags, ASPathName path, ASFileSys fileSys, ProgressReport::Monitor monitor);
    static void SaveToFile(PdDocument& doc, ASInt32 flags, CoreFile& file, ProgressReport::Monitor monitor);
    // Puts a document back as a copy of it was saved (a change that failed half way is undone so).
    static void ReadFrom(PdDocument& doc, ASPathName path, ASFileSys fileSys);

private:
    // Runs a save between its notices under the document's lock, the document busy and the
    // monitor told; flags change unless it copies.
    template <class Body>
    static void Announced(PdDocument& doc, ASInt32 flags, ProgressReport::Monitor monitor, Body&& body);
    static bool CanAddSection(PdDocument& doc);
    static void CheckUnchanged(PdDocument& doc, const std::string& ownLocalPath);
    static std::vector<int> WriteBeside(PdDocument& doc, bool incremental, bool inPlace, const std::string& target);
    static std::vector<int> WriteInto(PdDocument& doc, bool incremental, CoreFile& file);
    static void Unwind(PdDocument& doc, CoreFile& file, int64_t kept, ASErrorCode cause);
    static std::vector<int> WriteThrough(PdDocument& doc, ASFileSysRec& fileSys, ASPathName path);
    static void Reopen(PdDocument& doc, ASFileSysRec& fileSys, ASPathName path);
    static bool IsOwnFile(ASFileSysRec& fileSys, ASPathName path, CoreFile* own, ASPathName ownPath);
    static ASFileSysRec& OwnFileSys(CoreFile& own);
    static void Report(PdDocument& doc, const std::vector<int>& dropped);
};

}  // namespace vx::core
