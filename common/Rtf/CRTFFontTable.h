// The RTF font table; a font's index is its position in the table.
#pragma once

#include "CRTFObject.h"

class CRTFFontTable : public CRTFObject {
public:
    CRTFFontTable() : CRTFObject(kRTFFontTable) {}

    // The index of the font of that name (its first 31 bytes), added when it is new.
    int GetFontIndex(const char* name);

protected:
    void Emit(std::string& out, bool toFile) override;
};
