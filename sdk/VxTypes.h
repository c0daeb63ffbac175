// Plain types shared by the core, the program and the plug-ins.
#pragma once

#include <cstddef>
#include <cstdint>

typedef int32_t ASBool;
typedef int16_t ASInt16;
typedef uint16_t ASUns16;
typedef int32_t ASInt32;
typedef uint32_t ASUns32;
typedef int32_t ASErrorCode;
typedef size_t ASSize;

// Names turned into numbers by the core; always compared as one 64-bit value.
typedef unsigned long Atom;
constexpr Atom kNoAtom = ~0UL;

// An object inside a core document, passed by value.
struct CosObj {
    uint64_t id = 0;
    friend bool operator==(CosObj a, CosObj b) { return a.id == b.id; }
    friend bool operator!=(CosObj a, CosObj b) { return a.id != b.id; }
};

// Opaque handles owned by the core.
typedef struct _t_CosDoc* CosDoc;
typedef struct _t_PDDoc* PDDoc;
typedef struct _t_PDPage* PDPage;
typedef struct _t_ASText* ASText;
typedef struct _t_Cab* Cab;
typedef struct _t_ASPathName* ASPathName;
typedef struct _t_ASFile* ASFile;
typedef struct _t_ASStream* ASStream;
typedef struct _t_ASFileSysRec* ASFileSys;

// A device context: a cairo context whose target is an image surface.
typedef struct _cairo cairo_t;
typedef cairo_t* VxDC;

// Six doubles a b c d e f mapping (x, y) to (a·x + c·y + e, b·x + d·y + f).
struct ASDoubleMatrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

// Page-space rectangle; top lies above bottom.
struct ASDoubleRect {
    double left = 0, top = 0, right = 0, bottom = 0;
};

struct ASDoublePoint {
    double h = 0, v = 0;
};

typedef struct _t_ASTime* ASTime;

// Calendar fields of a time, in this order.
struct ASTimeRec {
    ASInt16 year = 0;
    ASInt16 month = 0;
    ASInt16 date = 0;
    ASInt16 hour = 0;
    ASInt16 minute = 0;
    ASInt16 second = 0;
    ASInt16 millisecond = 0;
    ASInt16 day = 0;  // day of the week, 0 = Sunday
    ASInt16 gmtOffset = 0;  // minutes east of UTC, 0 when the zone is unknown
};
