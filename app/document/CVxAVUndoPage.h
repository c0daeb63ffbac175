// A page of an undo action, acquired from its object for one step and released once, also when
// the step fails.
#pragma once

#include "VxTypes.h"

class CVxAVUndoPage {
public:
    explicit CVxAVUndoPage(CosObj page);
    ~CVxAVUndoPage();
    CVxAVUndoPage(const CVxAVUndoPage&) = delete;
    CVxAVUndoPage& operator=(const CVxAVUndoPage&) = delete;

    PDPage Get() const { return m_page; }
    ASInt32 Number() const;

private:
    PDPage m_page;
};
