// What one WebDAV job is given and leaves behind: the document, the open working copy, what the
// server offers, the lock, the document's state and the job's outcome. It lives on the stack of
// the file-system procedure that waits for the job, which reads it only once the job returned.
#pragma once

#include <optional>
#include <string>

#include "DavPathName.h"
#include "DavVersion.h"
#include "VxTypes.h"

struct WebDavJobData {
    // The document's path name or its registry record (which carries the same URL and copy).
    const DavPathName* pathname = nullptr;
    int fileHandle = -1;
    // kDavCapCompliant, kDavCapLocking, kDavCapExclusiveLock.
    ASInt32 capabilities = 0;
    std::optional<std::wstring> locktoken;
    std::optional<std::wstring> lockOwner;
    // The document cannot be saved where it is: the state that says why, else 0.
    ASInt32 readOnly = 0;
    // 0 nothing to report, -1 nothing to show yet, else the string id of the document's message
    // or the status of a refused lock request.
    ASInt32 state = 0;
    // The size of the remote file from HEAD; 0 when the reply gave none.
    ASUns32 contentLength = 0;
    // The version of the server's document that the working copy was fetched as or last sent as.
    DavVersion version;
    // 0 when the job succeeded, else a core error whose message is the text for the user.
    ASErrorCode result = 0;
};
