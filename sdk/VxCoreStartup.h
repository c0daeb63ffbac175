// The core library's start-up exports and the records they take.
#pragma once

#include "VxHFT.h"

struct VxCoreStartupRecord {
    ASUns32 size = sizeof(VxCoreStartupRecord);
    ASUns32 version = 1;
    void* module = nullptr;  // handle of the loaded core library
    ASUns32 major = 0;       // the program's own version
    ASUns32 minor = 0;
};

extern "C" {
typedef ASInt32 (*InitializeAppProc)(VxCoreStartupRecord* record);
typedef HFT (*ProvideCoreHFT2Proc)(void);
typedef HFT* (*ProvideCoreHFTProc)(void);
typedef ASInt32 (*TerminateAppProc)(void* module);
}

// Indexes of the table block that ProvideCoreHFT returns.
enum VxCoreBlockIndex {
    kBlockCore = 0,
    kBlockAS = 1,
    kBlockCOS = 2,
    kBlockPDModel = 3,
    kBlockPDFEditRead = 4,
    kBlockPDFEditWrite = 5,
    kBlockPDSysFont = 6,
    kBlockPageContent = 7,
    kBlockZevaDori = 8,
    kBlockAcroForm = 9,
    kBlockASExtra = 10,
    kBlockWIN = 11,
    kBlockBookmarks = 12,
    kBlockCreatePDF = 13,
    kBlockAnnots = 14,
    kBlockLinks = 15,
    kBlockWatermarks = 16,
    kBlockPDSRead = 24,
    kBlockPDSWrite = 25,
    kBlockSize = 26,
};
