// "PageContent": the core's model of what a page shows (text lines, words, objects).
// Slot numbers are this project's own; new entries are appended with the next free slot.
#pragma once

#include "../VxHFT.h"
#include "PDContentTypes.h"

typedef struct _t_PDPageContent* PDPageContent;

#define VX_PAGECONTENT_TABLE(X)                                                                  \
    /* owner: the deliverable's owner identity; one acquisition per owner and page is counted */ \
    X(PageContent_Acquire, 1, PDPageContent, (PDPage page, void* owner, PDDoc doc, ASInt32 pageIndex)) \
    X(PageContent_Release, 2, void, (PDPage page, void* owner))                                  \
    /* The page's text: lines in reading order, kept by the core until the page's contents change. */ \
    X(PageContent_GetPageText, 3, PDPageText, (PDPage page))                                     \
    X(PageContent_GetLineCount, 4, ASInt32, (PDPageText text))                                   \
    X(PageContent_GetLine, 5, PDTextLine, (PDPageText text, ASInt32 index))                      \
    X(PageContent_GetLineWordCount, 6, ASInt32, (PDTextLine line))                               \
    X(PageContent_GetLineWord, 7, PDWord, (PDTextLine line, ASInt32 index))                      \
    X(PageContent_GetWordCharCount, 8, ASInt32, (PDWord word))                                   \
    /* Characters first to last (-1: the last one); the length, -1 when there are none. The   */ \
    /* buffer, when given, gets as many as fit before a terminating zero.                     */ \
    X(PageContent_GetWordText, 9, ASInt32,                                                       \
      (PDWord word, ASInt32 firstChar, ASInt32 lastChar, wchar_t* buffer, ASInt32 size))         \
    /* position: the word's index in the line; a kPDWordBreak kind. */                           \
    X(PageContent_GetWordBreak, 10, ASInt32, (PDTextLine line, ASInt32 position, ASInt32 flags)) \
    /* Characters firstChar up to endChar (excluded; -1: to the end). */                         \
    X(PageContent_GetWordQuad, 11, ASBool, (PDWord word, ASInt32 firstChar, ASInt32 endChar, ASDoubleQuad* quad)) \
    X(PageContent_GetWordFont, 12, PDEFont, (PDWord word))                                       \
    X(PageContent_GetWordFontSize, 13, double, (PDWord word))                                    \
    X(PageContent_GetWordStyle, 14, ASBool, (PDWord word, PDWordStyle* style))                   \
    /* The page's non-text objects: images, paths, shadings. */                                  \
    X(PageContent_GetObjectCount, 15, ASInt32, (PDPageText text))                                \
    X(PageContent_GetObject, 16, PDEElement, (PDPageText text, ASInt32 index))

VX_PAGECONTENT_TABLE(VX_DECLARE_ENTRY)
inline constexpr int kPageContentTableSlots[] = {VX_PAGECONTENT_TABLE(VX_SLOT_OF)};
