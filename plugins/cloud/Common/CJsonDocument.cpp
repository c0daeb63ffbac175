#include "CJsonDocument.h"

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
        segments.push_back(QzWideToUtf8OrEmpty(path.substr(start, end - start)));
        if (end == std::wstring::npos) return segments;
        start = end + 1;
    }
}

// Reply strings are UTF-8, except that escaped surrogates arrive as three-byte sequences of
// their own: a pair of them is joined, anything undecodable becomes U+FFFD.
std::wstring DecodeReplyText(const unsigned char* s)
{
    std::wstring out;
    while (*s) {
        const unsigned char lead = *s;
        const int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
        unsigned codePoint = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
        int used = 1;
        for (; extra > 0 && used <= extra && (s[used] & 0xC0) == 0x80; ++used) codePoint = (codePoint << 6) | (s[used] & 0x3F);
        s += used;
        if (extra < 0 || used != extra + 1) {
            out += kReplacement;
            continue;
        }
        if (codePoint >= 0xD800 && codePoint < 0xDC00 && s[0] == 0xED && (s[1] & 0xF0) == 0xB0 && (s[2] & 0xC0) == 0x80) {
            const unsigned low = 0xD000 | ((s[1] & 0x3F) << 6) | (s[2] & 0x3F);
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
            s += 3;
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
