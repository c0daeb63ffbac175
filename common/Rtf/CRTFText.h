// A run of text with one character format.
#pragma once

#include "CRTFObject.h"

// colorIndex and fontIndex are the numbers that GetColorIndex and GetFontIndex return; 0 means the
// automatic colour and the table's first font.
struct RTFCharFormat {
    bool bold = false;
    bool italic = false;
    int colorIndex = 0;
    int fontIndex = 0;
    int spacing = 0;   // twips
    // 24 half points are 12 points.
    int fontSize = 24; // half points
};

class CRTFText : public CRTFObject {
public:
    explicit CRTFText(const wchar_t* text);

    void SetFormat(const RTFCharFormat& format) { m_format = format; }
    void GetFormat(RTFCharFormat& out) const { out = m_format; }

protected:
    void Emit(std::string& out, bool toFile) override;

private:
    std::wstring m_text;
    RTFCharFormat m_format;
};
