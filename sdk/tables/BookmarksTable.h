// "Bookmarks": the table of a plug-in outside this system, as the main window calls it to add a
// bookmark to the front document.
#pragma once

#include "PDModelObjects.h"
#include "ViewerRecords.h"

#define VX_BOOKMARKS_TABLE(X)                                                             \
    X(Bookmarks_NewBookmark, 2, PDBookmark, (AVDoc doc, ASInt32 reserved1, ASInt32 reserved2))

VX_BOOKMARKS_TABLE(VX_DECLARE_ENTRY)
