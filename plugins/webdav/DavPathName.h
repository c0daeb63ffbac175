// The path-name object of the "ASFileSysDav" file system (the ASPathName the core holds points
// to one): the document's URL as the caller gave it, the canonical key of that URL, and the
// local working copy the core reads and writes.
#pragma once

#include "Files/CQzFilePath.h"

struct DavPathName {
    CQzFilePath urlSrc;
    CQzFilePath key;
    CQzFilePath tempDest;
};

// Sets the key from urlSrc: the URL with its host name replaced by the host's first IPv4
// address, so that one server named two ways gives one key; the URL itself when the host does
// not resolve. The port, the path and the letter case stay as they are.
void MakeDavKey(DavPathName& path);
