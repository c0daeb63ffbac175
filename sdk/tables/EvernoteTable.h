// "Evernote": the Evernote plug-in's table. Each slot works on the front document.
#pragma once

#include "../VxHFT.h"

#define VX_EVERNOTE_TABLE(X)                              \
    X(EvernoteSendTextProc, 1, void, ())                  \
    X(EvernoteSendImageProc, 2, void, ())                 \
    X(EvernoteSendPDFProc, 3, void, ())                   \
    X(EvernoteIsAvailable, 4, ASBool, ())

VX_EVERNOTE_TABLE(VX_DECLARE_ENTRY)
