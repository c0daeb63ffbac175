// One record of the registry of open WebDAV documents: the three paths of the path name that
// registered it, and what the plug-in knows of the document on its server.
#pragma once

#include <optional>
#include <string>

#include "DavPathName.h"
#include "DavVersion.h"
#include "VxTypes.h"

struct _t_ASMDFileRegRec : DavPathName {
    _t_ASMDFileRegRec() = default;
    explicit _t_ASMDFileRegRec(const DavPathName& path) : DavPathName(path) {}

    // The open working copy; -1 until the file system opened it.
    int fileHandle = -1;
    // kDavCapCompliant, kDavCapLocking, kDavCapExclusiveLock (DavCapabilities.h).
    ASInt32 capabilities = 0;
    // The lock the plug-in holds on the document, and its owner as the server returned it.
    std::optional<std::wstring> lockToken;
    std::optional<std::wstring> lockOwner;
    // The document cannot be saved where it is: the state that says why (a location that is not
    // DAV compliant, a lock of someone else, a lock without a usable token), else 0.
    ASInt32 readOnly = 0;
    // The server's version of the document that the working copy was fetched or last sent as.
    DavVersion version;
    // -1: nothing to show; after an open or upload its state (0 or the message's string id);
    // once the message is shown, its id (-1 when the host's info bar did not take it).
    ASInt32 infoBarState = -1;
    // A first save to the address wrote the document: the open for reading that follows takes
    // its lock, its state and the user's answers instead of asking again.
    bool handedOver = false;
};
