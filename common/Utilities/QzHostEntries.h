// The few "ZevaDori" host entries the common library calls, by slot.
#pragma once

#include "VxHFT.h"
#include "tables/ViewerRecords.h"

namespace qzhost {
#define VX_QZ_HOST_ENTRIES(X)                                \
    X(AVAppGetLanguage_Internal, 8, void, (char* out))       \
    X(AVAppGetActiveDoc_Internal, 12, AVDoc, ())             \
    X(AVDocGetSelectionType_Internal, 56, Atom, (AVDoc doc)) \
    X(AVDocClearSelection_Internal, 60, ASBool, (AVDoc doc, ASInt32 highlight)) \
    X(AVDocFromPDDoc_Internal, 358, AVDoc, (PDDoc doc))     \
    X(AVAppGetName_Internal, 9, Atom, ())                    \
    X(AVAppGetPreferenceCab_Internal, 551, Cab, (const char* name))
VX_QZ_HOST_ENTRIES(VX_DECLARE_ENTRY)
}  // namespace qzhost
