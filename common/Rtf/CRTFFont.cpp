#include "CRTFFont.h"

#include <cstring>

CRTFFont::CRTFFont(const char* name) : CRTFObject(kRTFFont)
{
    std::strncpy(m_name, name ? name : "", kMaxNameBytes);
}

// The name's bytes go out as they are, whatever their encoding; names come from PDF fonts, so
// the markup characters in them are escaped to keep the table whole.
void CRTFFont::Emit(std::string& out, bool)
{
    out += "{\\f" + std::to_string(m_index) + " ";
    for (const char* byte = m_name; *byte; ++byte) {
        if (std::strchr("\\{}", *byte)) out += '\\';
        out += *byte;
    }
    out += ";}";
}
