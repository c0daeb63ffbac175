#include "CRTFFont.h"

#include <cstring>

#include "QzText.h"

CRTFFont::CRTFFont(const char* name) : CRTFObject(kRTFFont)
{
    std::strncpy(m_name, name ? name : "", kMaxNameBytes);
}

// Names come from PDF fonts: markup characters in them are escaped so the table stays whole.
void CRTFFont::Emit(std::string& out, bool)
{
    out += "{\\f" + std::to_string(m_index) + " " + EscapeRTFText(QzUtf8ToWideOrEmpty(m_name).c_str()) + ";}";
}
