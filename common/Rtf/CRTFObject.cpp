/*
 * Turns a tree of elements into RTF bytes and escapes the text in it. WriteToData and WriteToFile
 * collect the whole output in memory through the virtual Emit and then pass it on in one call.
 * EmitChildren visits the children in list order, and each writes itself and its own children.
 */
#include "CRTFObject.h"

#include <cstdio>

#include "Files/CQzBinaryFile.h"
#include "Utilities/CQzData.h"
#include "Converters/QzText.h"

namespace {

// A code unit as RTF reads \u: a signed 16-bit number, followed by the fallback "*".
std::string UnicodeEscape(unsigned unit)
{
    char text[16];
    // The cast makes units from 0x8000 up negative: 0xFF21 is written as -223.
    std::snprintf(text, sizeof text, "\\u%d*", static_cast<int>(static_cast<int16_t>(unit)));
    return text;
}

std::string UnicodeEscapes(char32_t code)
{
    if (code < 0x10000) return UnicodeEscape(code);
    const char32_t offset = code - 0x10000;
    // Splits the code into a surrogate pair: 0x1F600 gives 0xD83D and 0xDE00.
    return UnicodeEscape(0xD800 + (offset >> 10)) + UnicodeEscape(0xDC00 + (offset & 0x3FF));
}

std::string EscapeCharacter(wchar_t c)
{
    switch (c) {
    case L'\\': return "\\\\";
    case L'{': return "\\{";
    case L'}': return "\\}";
    // Closes the group around the text and opens a new one, so the caller must have put the text
    // in braces.
    case L'\n': return "}\\par{";
    case L'\r': return "";
    default: break;
    }
    std::string bytes;
    bool replaced = false;
    if (!QzWideToBytes(kQzCodePage1252, std::wstring_view(&c, 1), bytes, '?', &replaced) || replaced)
        return UnicodeEscapes(static_cast<char32_t>(c));
    return bytes;
}

}  // namespace

CRTFObject::~CRTFObject()
{
    for (int i = 0; i < GetSize(); ++i) delete ChildAt(i);
    RemoveAll();
}

bool CRTFObject::WriteToData(CQzData* out)
{
    if (!out) return false;
    std::string bytes;
    Emit(bytes, false);
    out->Append(bytes.data(), static_cast<int>(bytes.size()));
    return true;
}

bool CRTFObject::WriteToFile(CQzBinaryFile* file)
{
    if (!file) return false;
    std::string bytes;
    Emit(bytes, true);
    uint32_t length = static_cast<uint32_t>(bytes.size());
    file->Write(bytes.data(), length);
    return true;
}

std::string CRTFObject::EscapeRTFText(const wchar_t* text)
{
    std::string out;
    for (; text && *text; ++text) out += EscapeCharacter(*text);
    return out;
}

void CRTFObject::Emit(std::string& out, bool toFile) { EmitChildren(out, toFile); }

void CRTFObject::EmitChildren(std::string& out, bool toFile)
{
    const int count = GetSize();
    for (int i = 0; i < count; ++i) {
        CRTFObject* child = ChildAt(i);
        // Set before the child writes itself, because a paragraph reads it to leave out its \par.
        if (i == count - 1) child->m_isLast = true;
        child->Emit(out, toFile);
    }
}
