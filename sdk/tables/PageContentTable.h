// "PageContent": the core's model of what a page shows (text lines, words, objects).
// Slot numbers are this project's own; new entries are appended with the next free slot.
#pragma once

#include "../VxHFT.h"

typedef struct _t_PDPageContent* PDPageContent;

#define VX_PAGECONTENT_TABLE(X)                                                                  \
    /* owner: the deliverable's owner identity; one acquisition per owner and page is counted */ \
    X(PageContent_Acquire, 1, PDPageContent, (PDPage page, void* owner, PDDoc doc, ASInt32 pageIndex)) \
    X(PageContent_Release, 2, void, (PDPage page, void* owner))

VX_PAGECONTENT_TABLE(VX_DECLARE_ENTRY)
inline constexpr int kPageContentTableSlots[] = {VX_PAGECONTENT_TABLE(VX_SLOT_OF)};
