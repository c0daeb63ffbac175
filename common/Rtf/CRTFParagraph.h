// A paragraph: its format and its text runs.
#pragma once

#include "CRTFObject.h"

// kRTFDefault writes no alignment word; a value outside this list is written as left aligned.
enum RTFAlignment { kRTFCenter = 0, kRTFJustify = 1, kRTFDefault = 2, kRTFRight = 3, kRTFDistribute = 4 };

// A paragraph left at these values writes \pard with no format words after it.
struct RTFParaFormat {
    int lineSpacing = 240; // twips
    int wrapDefault = 0;
    int firstIndent = 0;
    int leftIndent = 0;
    int rightIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int alignment = kRTFDefault;
};

class CRTFParagraph : public CRTFObject {
public:
    CRTFParagraph() : CRTFObject(kRTFParagraph) {}

    // Gives direct access for editing in place; changes count if made before writing.
    RTFParaFormat& Format() { return m_format; }

protected:
    void Emit(std::string& out, bool toFile) override;

private:
    void EmitLayout(std::string& out) const;

    RTFParaFormat m_format;
};
