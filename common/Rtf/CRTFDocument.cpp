/*
 * Writes the header, both tables and the information group ahead of the paragraphs that use them.
 */
#include "CRTFDocument.h"

// Registered first to get index 0, which \deff0 names.
CRTFDocument::CRTFDocument() : CRTFObject(kRTFDocument) { m_fontTable.GetFontIndex("Times New Roman"); }

void CRTFDocument::Emit(std::string& out, bool toFile)
{
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0";
    out += kRTFLineEnd;
    m_fontTable.WriteTo(out, toFile);
    m_colorTable.WriteTo(out, toFile);
    m_info.WriteTo(out, toFile);
    out += kRTFLineEnd;
    EmitChildren(out, toFile);
    out += "}";
}
