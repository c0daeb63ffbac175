// Cells of the tables that plug-ins publish, imported by name after loading
// (and, in the core's block form, partly handed over in the block).
#pragma once

#include "VxHFT.h"

#define VX_PLUGIN_TABLE_NAMES(X) \
    X(Bookmarks)                 \
    X(PageEdit)                  \
    X(CreatePDF)                 \
    X(Annots)                    \
    X(Print)                     \
    X(DigSig)                    \
    X(SetSecurity)               \
    X(ExportPDF)                 \
    X(AcroForm)                  \
    X(JavaScript)                \
    X(WebDav)                    \
    X(Evernote)                  \
    X(Attach)                    \
    X(Links)                     \
    X(Watermarks)                \
    X(Scan2PDF)                  \
    X(OCR)                       \
    X(Objecttool)                \
    X(Redact)                    \
    X(WorkSite)                  \
    X(VeloxCloud)

#define VX_DECLARE_PLUGIN_CELL(name) extern HFTCell g##name##HFT;
VX_PLUGIN_TABLE_NAMES(VX_DECLARE_PLUGIN_CELL)
#undef VX_DECLARE_PLUGIN_CELL
