// The selection data of type "FreeTextAnnot_TextEdit": the free-text annotation being edited,
// owned by the annotation code that registers that selection server.
#pragma once

#include "VxTypes.h"

class CQzFreeTextEdit {
public:
    // Flags ORed into the state word; with 16 the document it edits is marked as changed.
    virtual void SetFlags(ASInt32 flags) = 0;

protected:
    ~CQzFreeTextEdit() = default;
};
