/*
 * Keeps a private copy of a JSON text, parses it into a tree whose nodes come from a block
 * allocator, and answers typed lookups by path. Load replaces text and tree together, so pointers
 * got from an earlier load must not be used afterwards.
 */
#include "CJsonDocument.h"
#include "Utf8.h"

#include <cstring>
#include <vector>


namespace {

constexpr size_t kBlockSize = 1024;

// "userInfo\verified" gives "userInfo" and "verified". There is always at least one segment, an
// empty one for an empty path, so FindValue may call back().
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

}  // namespace

void CJsonDocument::Load(const char* text, size_t length)
{
    m_root = nullptr;
    m_allocator.reset();
    // The extra byte keeps the copy NUL-terminated for the parser; a null text becomes an empty
    // string.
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
    // Every segment but the last must name an object. With a single segment the loop doesn't run,
    // and the null parent makes FindChild search the root.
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
    out = vx::Utf8::ToWide(value->stringValue, vx::Utf8Policy::Replace);
    return true;
}

std::wstring CJsonDocument::GetStringOrEmpty(const std::wstring& path) const
{
    // A missing member, one of another type and a truly empty string look the same here; use
    // GetString to tell them apart.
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
