#include "CRTFFont.h"

#include <cstring>

#include "Utf8.h"

CRTFFont::CRTFFont(const char* name) : CRTFObject(kRTFFont)
{
    std::strncpy(m_name, name ? name : "", kMaxNameBytes);
}

// Names come from PDF fonts: markup characters in them are escaped so the table stays whole.
void CRTFFont::Emit(std::string& out, bool)
{
    const std::wstring name = vx::Utf8::ToWide(m_name, vx::Utf8Policy::Strict);
    out += "{\\f" + std::to_string(m_index) + " " + EscapeRTFText(name.c_str()) + ";}";
}
