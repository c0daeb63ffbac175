// "Bookmarks": the table of a plug-in outside this system, as the main window and the Select
// tool call it to add a bookmark to the front document (titled with the PDF text string of the
// given bytes, or by the plug-in when there are none).
#pragma once

#include "PDModelObjects.h"
#include "ViewerRecords.h"

#define VX_BOOKMARKS_TABLE(X)                                                             \
    X(Bookmarks_NewBookmark, 2, PDBookmark, (AVDoc doc, const char* title, ASInt32 titleBytes))

VX_BOOKMARKS_TABLE(VX_DECLARE_ENTRY)
