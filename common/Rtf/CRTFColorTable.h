// The RTF colour table; index 0 is the automatic colour, so the first colour added is 1.
#pragma once

#include "CRTFColor.h"

class CRTFColorTable : public CRTFObject {
public:
    CRTFColorTable() : CRTFObject(kRTFColorTable) {}

    int GetColorIndex(COLORREF color);

protected:
    void Emit(std::string& out, bool toFile) override;
};
