// The WebDAV jobs the file system runs under its progress dialog (each on a worker thread, with
// a WebDavJobData), the existence test of the save-as name dialog, and the words a failure
// becomes for the user.
#pragma once

#include <string>

#include "VxTypes.h"

struct WebDavJobData;

// Document states beyond the read-only ones of DavCapabilities.h (string ids of their messages).
enum DavLockState : ASInt32 {
    kDavStateNotLocked = 1004,          // the user declined the lock, or saved without one
    kDavStateLockedOnOpen = 1013,       // locked by another user: opened read-only
    kDavStateLockedOnSave = 1014,       // locked by another user: cannot be saved
    kDavStateLockUnusable = 1032,       // locked without a token that can be sent back: read-only
};

// Checks the server, asks whether to lock the document and locks it, before a download.
void WebDavInitForOpen(void* data);
// The same before the first save to a URL, creating the remote file empty when it is missing.
void WebDavInitForSaveAs(void* data);
// Downloads the remote file into the working copy.
void WebDavGetFile(void* data);
// Uploads the working copy. An upload that did not happen (a lock refused, a document changed on
// the server that the user keeps) is a failure too. Without the plug-in's own lock, the upload
// asks before it replaces a version of the document other than the one the working copy was
// fetched or last sent as.
void WebDavPutFile(void* data);
// Releases the lock the plug-in holds.
void WebDavUnlockFile(void* data);

// Whether the host's Internet access policy lets the address be reached (it may ask the user).
// User-interface thread only; an empty address is allowed.
bool WebDavUrlAllowed(const std::wstring& url);
// True when a HEAD request finds the resource; false on any failure.
bool WebDavFileExist(const std::wstring& url);
// The code of a failed job: a failed request becomes a new code whose message says what kind
// of failure it was, followed by the request's own message; other codes stay as they are.
ASErrorCode WebDavReportError(ASErrorCode code);
