// "Links": the table of the link plug-in (outside this system), as the Select tool calls it to
// make a link over selected text.
#pragma once

#include "../VxHFT.h"
#include "ViewerRecords.h"

#define VX_LINKS_TABLE(X) X(Links_CreateLink, 1, void, (AVPageView pageView, const AVDevRect* rect))

VX_LINKS_TABLE(VX_DECLARE_ENTRY)
