// Texts by numeric id, read from a resource text file: one "id<TAB>text" per line (the id may be
// followed by a blank and the name the code gives it), "#" starts a comment line, and "\n", "\t", "\\" stand for a line break, a tab and a backslash.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vx::fw {

class StringTable {
public:
    // Returns the number of texts read; a malformed line is skipped.
    int Load(std::string_view utf8);

    void Set(int id, std::wstring text) { m_texts[id] = std::move(text); }
    const std::wstring* Find(int id) const;
    bool Empty() const { return m_texts.empty(); }

private:
    static std::wstring Unescape(std::string_view text);

    std::map<int, std::wstring> m_texts;
};

}  // namespace vx::fw
