// The open-file object of the "ASFileSysDav" file system, handed to the core by its open
// procedure: the working copy's descriptor (-1 marks an invalid file) and a copy of the
// document's path name.
#pragma once

#include <string>

#include "DavPathName.h"

struct DavFile {
    int handle = -1;
    DavPathName path;
    // Bytes were written since the last upload that reached the server.
    bool notUploaded = false;
    // A second open for reading: it reads the open document's copy and leaves the copy, the lock
    // and the record to the first.
    bool sharesCopy = false;
    // Opened to write a first save to the address: its close hands the document's lock and
    // state to the open for reading that follows in the same save.
    bool created = false;
    // The bytes of the last upload that failed: the core cuts an added section off the working
    // copy after a failed save, and these are what the user saved. Empty once an upload succeeds.
    std::string unsentCopy = {};
};
