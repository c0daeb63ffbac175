// A reply of the cloud service: its text, parsed in place, and typed reads of single members
// by backslash-separated paths ("userInfo\verified").
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "JsonBlockAllocator.h"
#include "JsonParse.h"
#include "JsonValue.h"

class CJsonDocument {
public:
    CJsonDocument() = default;
    CJsonDocument(const char* text, size_t length) { Load(text, length); }
    CJsonDocument(const CJsonDocument&) = delete;
    CJsonDocument& operator=(const CJsonDocument&) = delete;

    // Copies the bytes up to length or an embedded NUL and parses them.
    void Load(const char* text, size_t length);
    bool HasRoot() const { return m_root != nullptr; }
    const JsonValue* Root() const { return m_root; }
    const JsonParseError& Error() const { return m_error; }

    const JsonValue* FindValue(const std::wstring& path) const;
    // The first direct child of parent (the root when null) with that name.
    const JsonValue* FindChild(const char* name, const JsonValue* parent) const;

    // True only for a value of the asked type; out is then set, otherwise left alone.
    bool GetString(const std::wstring& path, std::wstring& out) const;
    std::wstring GetStringOrEmpty(const std::wstring& path) const;
    bool GetInt(const std::wstring& path, int32_t& out) const;
    bool GetBool(const std::wstring& path, bool& out) const;

private:
    void Parse();

    std::unique_ptr<char[]> m_text;
    JsonValue* m_root = nullptr;
    std::unique_ptr<JsonBlockAllocator> m_allocator;
    JsonParseError m_error;
};
