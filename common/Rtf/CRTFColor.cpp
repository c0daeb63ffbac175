/*
 * Writes one colour entry, red from the lowest byte: 0x0000FF gives \red255\green0\blue0;.
 */
#include "CRTFColor.h"

void CRTFColor::Emit(std::string& out, bool)
{
    out += "\\red" + std::to_string(m_color & 0xFF) + "\\green" + std::to_string((m_color >> 8) & 0xFF) + "\\blue" +
           std::to_string((m_color >> 16) & 0xFF) + ";";
}
