// A document written as the bytes of the file it was read from with its changes appended as a
// section: a signed document saved under another name, and the recovery copy of a document that
// needs no full save.
#pragma once

#include "tables/PDModelTable.h"

class DocumentFileCopy {
public:
    // Into `copy`, open for writing and empty, with the core's save flags; raises the code of a
    // failure.
    static void Write(PDDoc doc, ASFile copy, ASInt32 flags, ProgressMonitorProcs* monitor, void* monitorData);
};
