/*
 * Looks colours up by value and writes them in the order they were added.
 */
#include "CRTFColorTable.h"

int CRTFColorTable::GetColorIndex(COLORREF color)
{
    for (int i = 0; i < GetSize(); ++i) {
        auto* known = static_cast<CRTFColor*>(ChildAt(i));
        if (known->GetColor() == color) return known->GetIndex();
    }
    auto* added = new CRTFColor(color);
    // One is added because the bare semicolon after \colortbl already takes entry 0.
    added->SetIndex(Add(added) + 1);
    return added->GetIndex();
}

void CRTFColorTable::Emit(std::string& out, bool toFile)
{
    if (GetSize() == 0) return;
    out += kRTFLineEnd;
    out += "{\\colortbl;";
    EmitChildren(out, toFile);
    out += "}";
    out += kRTFLineEnd;
}
