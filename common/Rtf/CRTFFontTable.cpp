/*
 * Keeps one entry per font name and writes the entries in index order.
 */
#include "CRTFFontTable.h"

#include <cstring>

#include "CRTFFont.h"

int CRTFFontTable::GetFontIndex(const char* name)
{
    // Built before the search so that the shortened name is compared: names alike in their first
    // 31 bytes share one index.
    auto* font = new CRTFFont(name);
    for (int i = 0; i < GetSize(); ++i) {
        auto* known = static_cast<CRTFFont*>(ChildAt(i));
        if (std::strcmp(known->GetName(), font->GetName()) == 0) {
            delete font;
            return known->GetIndex();
        }
    }
    font->SetIndex(Add(font));
    return font->GetIndex();
}

void CRTFFontTable::Emit(std::string& out, bool toFile)
{
    out += "{\\fonttbl";
    out += kRTFLineEnd;
    EmitChildren(out, toFile);
    out += "}";
}
