// The "ASFileSysDav" file system: documents whose path is an "http" URL, read and written by the
// core in a local working copy. Opening checks the server, asks for the lock and downloads into
// the copy; a flush uploads the whole copy; closing releases the lock and deletes the copy.
// Every network step runs as a job under a progress dialog (WebDavSupport.h).
//
// Nothing the user saved is lost: an upload that fails or is refused fails the flush (so the
// save fails and the document stays modified), and a copy whose last bytes did not reach the
// server stays on disk when the file closes, and the user is told where. A failed open releases
// the lock it took.
#pragma once

#include "tables/ASFileSysRecord.h"

// Puts the procedures into the file system's record.
void FillDavFileSysRecord(ASFileSysRec& record);
