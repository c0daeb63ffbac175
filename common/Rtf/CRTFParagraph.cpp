/*
 * Writes one paragraph: a reset to defaults, its format words, its text runs and the closing \par.
 * Line spacing is written for both targets.
 */
#include "CRTFParagraph.h"

namespace {

const char* AlignmentWord(int alignment)
{
    switch (alignment) {
    case kRTFCenter: return "\\qc";
    case kRTFJustify: return "\\qj";
    case kRTFDefault: return "";
    case kRTFRight: return "\\qr";
    case kRTFDistribute: return "\\qd";
    default: return "\\ql";
    }
}

void AppendIfSet(std::string& out, const char* word, int value)
{
    // \pard has just reset these values to zero, so zero needs no word.
    if (value != 0) out += word + std::to_string(value);
}

}  // namespace

void CRTFParagraph::Emit(std::string& out, bool toFile)
{
    out += kRTFLineEnd;
    out += "\\pard";
    if (m_format.wrapDefault) out += "\\wrapdefault";
    if (!toFile) EmitLayout(out);
    // With \slmult1 the value counts in 240ths of a line: 360 gives one and a half lines.
    if (m_format.lineSpacing != 240) out += "\\sl" + std::to_string(m_format.lineSpacing) + "\\slmult1";
    out += kRTFLineEnd;
    EmitChildren(out, toFile);
    // A \par after the last paragraph would add an empty one.
    if (!IsLast()) out += "\\par";
    out += kRTFLineEnd;
}

void CRTFParagraph::EmitLayout(std::string& out) const
{
    out += AlignmentWord(m_format.alignment);
    AppendIfSet(out, "\\fi", m_format.firstIndent);
    AppendIfSet(out, "\\li", m_format.leftIndent);
    AppendIfSet(out, "\\ri", m_format.rightIndent);
    AppendIfSet(out, "\\sb", m_format.spaceBefore);
    AppendIfSet(out, "\\sa", m_format.spaceAfter);
}
