// The process-wide table cells through which a deliverable calls the core and the host.
// Each deliverable defines them once (the program in its core binding, a plug-in in its
// plug-in entry, a test in its fake core); the common library only reads them.
#pragma once

#include "VxHFT.h"

#define VX_CORE_TABLE_NAMES(X) \
    X(Core)                    \
    X(AS)                      \
    X(COS)                     \
    X(PDModel)                 \
    X(PDFEditRead)             \
    X(PDFEditWrite)            \
    X(PDSysFont)               \
    X(PageContent)             \
    X(ASExtra)                 \
    X(AVExtra)                 \
    X(ZevaDori)                \
    X(WIN)                     \
    X(FDF)                     \
    X(PDSRead)                 \
    X(PDSWrite)

// A cell with the name its table is published under; VX_NAMED_CELL makes one from a table list.
struct VxNamedCell {
    const char* name;
    HFTCell* cell;
};
#define VX_NAMED_CELL(name) VxNamedCell{#name, &g##name##HFT},

#define VX_DECLARE_CELL(name) extern HFTCell g##name##HFT;
VX_CORE_TABLE_NAMES(VX_DECLARE_CELL)
#undef VX_DECLARE_CELL

#define VX_DEFINE_TABLE_CELLS()                \
    HFTCell gCoreHFT, gASHFT, gCOSHFT, gPDModelHFT, gPDFEditReadHFT, gPDFEditWriteHFT, \
        gPDSysFontHFT, gPageContentHFT, gASExtraHFT, gAVExtraHFT, gZevaDoriHFT, gWINHFT, \
        gFDFHFT, gPDSReadHFT, gPDSWriteHFT;
