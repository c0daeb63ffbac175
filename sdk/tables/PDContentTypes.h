// Records and handles of page content: text selections, searches, image selections, content
// elements and fonts, shared by "PDModel", "PageContent", "PDFEditRead", "PDFEditWrite" and "PDSysFont".
#pragma once

#include "../VxTypes.h"

typedef struct _t_PDText* PDText;
typedef struct _t_PDTextSearch* PDTextSearch;
typedef struct _t_PDImageSelection* PDImageSelection;
typedef struct _t_PDPageText* PDPageText;
typedef struct _t_PDTextLine* PDTextLine;
typedef struct _t_PDWord* PDWord;
// A content element (image, path, shading); an image element is an element too.
typedef struct _t_PDEElement* PDEElement;
typedef PDEElement PDEImage;
typedef struct _t_PDEFont* PDEFont;
typedef struct _t_PDEColorSpace* PDEColorSpace;
typedef struct _t_PDSysFont* PDSysFont;

// Four corners in page space (y up) as the text runs: top left, top right, bottom left, bottom right.
struct ASDoubleQuad {
    ASDoublePoint tl, tr, bl, br;
};

// Words counted across the lines of one page, from 0; endChar is the offset after the last
// character selected in lastWord, -1 for the whole word.
struct PDTextRange {
    ASInt32 firstWord = 0;
    ASInt32 lastWord = 0;
    ASInt32 firstChar = 0;
    ASInt32 endChar = -1;
    ASInt32 page = 0;
};
static_assert(sizeof(PDTextRange) == 20);

// Kinds of PageContent_GetWordBreak: what follows a word.
constexpr ASInt32 kPDWordBreakNone = 1;
constexpr ASInt32 kPDWordBreakSpace = 2;
constexpr ASInt32 kPDWordBreakLineEnd = 6;

// Modes of PDModel_PDTextSelectInRect: the click count, 5 for the fourth click; each unit holds
// the one before it.
constexpr ASInt32 kPDTextSelectWord = 2;
constexpr ASInt32 kPDTextSelectLine = 3;
constexpr ASInt32 kPDTextSelectBlock = 4;
constexpr ASInt32 kPDTextSelectPage = 5;

// Options of PDModel_TextSearchCreate.
constexpr ASInt32 kPDSearchWholeWords = 1;
constexpr ASInt32 kPDSearchCaseSensitive = 2;

// Return false to stop an enumeration.
typedef ASBool (*PDTextQuadProc)(const ASDoubleQuad* quad, void* clientData);
// chunk: zero-terminated piece of the selected text.
typedef ASBool (*PDTextChunkProc)(const wchar_t* chunk, void* clientData);
typedef ASBool (*PDSysFontEnumProc)(PDSysFont font, void* clientData);

// The style of a word.
struct PDWordStyle {
    ASUns32 size = sizeof(PDWordStyle);
    ASUns32 color = 0;  // sRGB as 0xRRGGBB
};

// Attributes of a font: of a document's font (PDFEditRead_FontGetAttrs) or of a system font.
struct PDEFontAttrs {
    char name[128] = {};    // UTF-8, without a subset prefix
    ASInt32 weight = 400;   // 100 to 900
    ASInt32 style = 0;      // non-zero: italic or oblique
    ASInt32 fixedPitch = 0;
    ASInt32 serif = 0;
    ASInt32 flags = 0;      // the font descriptor's Flags
    char reserved[28] = {};
};
static_assert(sizeof(PDEFontAttrs) == 176);

// What PDSysFont_AcquireInfo gives; freed with PDSysFont_ReleaseInfo.
struct PDSysFontInfo {
    ASUns32 size = sizeof(PDSysFontInfo);
    PDEFontAttrs attrs;
    char path[1024] = {};  // the font file, UTF-8
};

// An image's attributes (PDFEditRead_ImageGetAttrs); words 2 and 3 are its size in pixels.
struct PDEImageAttrs {
    ASInt32 flags = 0;
    ASInt32 width = 0;
    ASInt32 height = 0;
    ASInt32 bitsPerComponent = 0;
    ASInt32 components = 0;
    ASInt32 isMask = 0;
    ASInt32 interpolate = 0;
    ASInt32 hasSoftMask = 0;
    char reserved[56] = {};
};
static_assert(sizeof(PDEImageAttrs) == 88);
