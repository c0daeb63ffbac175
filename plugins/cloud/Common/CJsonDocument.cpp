#include "CJsonDocument.h"
#include "Utf8.h"

#include <cstring>
#include <vector>

#include "Utilities/QzText.h"

namespace {

constexpr size_t kBlockSize = 1024;
constexpr wchar_t kReplacement = 0xFFFD;

std::vector<std::string> PathSegments(const std::wstring& path)
{
    std::vector<std::string> segments;
    size_t start = 0;
    for (;;) {
        const size_t end = path.find(L'\\', start);
        segments.push_back(vx::Utf8::FromWide(path.substr(start, end - start), vx::Utf8Policy::Replace));
        if (end == std::wstring::npos) return segments;
        start = end + 1;
    }
}

// Continuation bytes after a lead byte; -1 for a byte that cannot start a sequence.
int FollowerCount(unsigned char lead)
{
    if (lead < 0x80) return 0;
    if ((lead & 0xE0) == 0xC0) return 1;
    if ((lead & 0xF0) == 0xE0) return 2;
    if ((lead & 0xF8) == 0xF0) return 3;
    return -1;
}

// One sequence at s; false (s past the bad byte) when it is malformed.
bool ReadCodePoint(const unsigned char*& s, unsigned& codePoint)
{
    const int followers = FollowerCount(*s);
    if (followers < 0) {
        ++s;
        return false;
    }
    codePoint = *s++ & (0x7F >> followers);
    for (int i = 0; i < followers; ++i, ++s) {
        if ((*s & 0xC0) != 0x80) return false;
        codePoint = (codePoint << 6) | (*s & 0x3F);
    }
    return true;
}

// Reply strings are UTF-8, except that escaped surrogates arrive as three-byte sequences of
// their own: a pair of them is joined, anything undecodable becomes U+FFFD.
std::wstring DecodeReplyText(const unsigned char* s)
{
    std::wstring out;
    while (*s) {
        unsigned codePoint = 0;
        if (!ReadCodePoint(s, codePoint)) {
            out += kReplacement;
            continue;
        }
        const unsigned char* next = s;
        unsigned low = 0;
        if (codePoint >= 0xD800 && codePoint < 0xDC00 && *next == 0xED && ReadCodePoint(next, low) && low >= 0xDC00 &&
            low <= 0xDFFF) {
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
            s = next;
        }
        const bool valid = codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
        out += valid ? static_cast<wchar_t>(codePoint) : kReplacement;
    }
    return out;
}

}  // namespace

void CJsonDocument::Load(const char* text, size_t length)
{
    m_root = nullptr;
    m_allocator.reset();
    m_text = std::make_unique<char[]>(length + 1);  // zero-filled
    if (text) std::memcpy(m_text.get(), text, strnlen(text, length));
    Parse();
}

void CJsonDocument::Parse()
{
    m_allocator = std::make_unique<JsonBlockAllocator>(kBlockSize);
    m_root = JsonParse(m_text.get(), m_error, *m_allocator);
}

const JsonValue* CJsonDocument::FindChild(const char* name, const JsonValue* parent) const
{
    if (!parent) parent = m_root;
    if (!parent) return nullptr;
    for (const JsonValue* child = parent->firstChild; child; child = child->nextSibling)
        if (child->name && std::strcmp(child->name, name) == 0) return child;
    return nullptr;
}

const JsonValue* CJsonDocument::FindValue(const std::wstring& path) const
{
    if (!m_root) return nullptr;
    const std::vector<std::string> segments = PathSegments(path);
    const JsonValue* parent = nullptr;
    for (size_t i = 0; i + 1 < segments.size(); ++i) {
        parent = FindChild(segments[i].c_str(), parent);
        if (!parent || parent->type != kJsonObject) return nullptr;
    }
    return FindChild(segments.back().c_str(), parent);
}

bool CJsonDocument::GetString(const std::wstring& path, std::wstring& out) const
{
    const JsonValue* value = FindValue(path);
    if (!value || value->type != kJsonString) return false;
    out = DecodeReplyText(reinterpret_cast<const unsigned char*>(value->stringValue));
    return true;
}

std::wstring CJsonDocument::GetStringOrEmpty(const std::wstring& path) const
{
    std::wstring text;
    GetString(path, text);
    return text;
}

bool CJsonDocument::GetInt(const std::wstring& path, int32_t& out) const
{
    const JsonValue* value = FindValue(path);
    if (!value || value->type != kJsonInt) return false;
    out = value->intValue;
    return true;
}

bool CJsonDocument::GetBool(const std::wstring& path, bool& out) const
{
    const JsonValue* value = FindValue(path);
    if (!value || value->type != kJsonBool) return false;
    out = value->boolValue != 0;
    return true;
}
