// Messages by id, read from text of lines "id = text" or "id Name = text" (UTF-8; \n \t \\ escapes;
// "#" starts a comment line); the name gives the id its constant in the generated header.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

class CQzStringTable {
public:
    // False when a line is malformed; the lines before it are kept.
    bool LoadText(std::string_view text);
    bool LoadFile(const std::string& path);

    const wchar_t* Find(int id) const;
    size_t GetCount() const { return m_strings.size(); }
    const std::unordered_map<int, std::wstring>& Strings() const { return m_strings; }

private:
    bool LoadLine(std::string_view line);

    std::unordered_map<int, std::wstring> m_strings;
};
