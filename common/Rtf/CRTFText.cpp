/*
 * Writes a run as a group, so its format ends with it. The text has an inner group that line
 * breaks can close and reopen.
 */
#include "CRTFText.h"

CRTFText::CRTFText(const wchar_t* text) : CRTFObject(kRTFText), m_text(text ? text : L"") {}

void CRTFText::Emit(std::string& out, bool)
{
    out += kRTFLineEnd;
    out += "{";
    if (m_format.bold) out += "\\b";
    if (m_format.italic) out += "\\i";
    out += "\\fs" + std::to_string(m_format.fontSize) + "\\f" + std::to_string(m_format.fontIndex) + "\\cf" +
           std::to_string(m_format.colorIndex);
    // \expnd counts quarter points and \expndtw twips: 20 gives \expnd4\expndtw20.
    if (m_format.spacing != 0)
        out += "\\expnd" + std::to_string(m_format.spacing / 5) + "\\expndtw" + std::to_string(m_format.spacing);
    out += "{" + EscapeRTFText(m_text.c_str()) + "}}";
}
