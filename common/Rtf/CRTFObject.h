// An element of an RTF document: a list of owned child elements that writes itself as RTF bytes.
#pragma once

#include <string>

#include "Utilities/CQzArray.h"

class CQzData;
class CQzBinaryFile;

enum RTFObjectKind {
    kRTFDocument = 203,
    kRTFParagraph = 207,
    kRTFText = 208,
    kRTFFontTable = 209,
    kRTFFont = 210,
    kRTFColorTable = 211,
    kRTFColor = 212,
    kRTFInfo = 213,
};

class CRTFObject : public CQzArray {
public:
    explicit CRTFObject(int kind) : m_kind(kind) {}
    ~CRTFObject() override;

    // False only for a null target.
    virtual bool WriteToData(CQzData* out);
    virtual bool WriteToFile(CQzBinaryFile* file);

    // Appends the bytes WriteToData or (toFile) WriteToFile would write.
    void WriteTo(std::string& out, bool toFile) { Emit(out, toFile); }

    int GetKind() const { return m_kind; }
    bool IsLast() const { return m_isLast; }
    CRTFObject* ChildAt(int index) const { return static_cast<CRTFObject*>(ElementAt(index)); }

    // Wide text as RTF bytes in code page 1252; other characters become \uN* escapes.
    static std::string EscapeRTFText(const wchar_t* text);

protected:
    // Appends this element's bytes; a file omits a paragraph's alignment, indents and spacing.
    virtual void Emit(std::string& out, bool toFile);
    void EmitChildren(std::string& out, bool toFile);

private:
    int m_kind;
    bool m_isLast = false;
};

constexpr char kRTFLineEnd[] = "\r\n";
