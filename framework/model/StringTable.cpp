/*
 * Parses resource text into a map of texts by id. Load splits the lines and fields and Unescape
 * resolves the backslash pairs before converting to wide text.
 */
#include "model/StringTable.h"

#include "StringIdField.h"
#include "Utf8.h"

namespace vx::fw {

// Adds to the texts already held. A repeated id replaces the earlier text, yet both lines count in
// the result.
int StringTable::Load(std::string_view utf8)
{
    int count = 0;
    while (!utf8.empty()) {
        size_t end = utf8.find('\n');
        std::string_view line = utf8.substr(0, end);
        // A last line without a line break is still read, after which the view is empty and the
        // loop ends.
        utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string_view::npos) continue;
        int id = 0;
        if (!ParseStringIdField(line.substr(0, tab), id)) continue;
        // Only the first tab separates; later ones belong to the text.
        m_texts[id] = Unescape(line.substr(tab + 1));
        ++count;
    }
    return count;
}

const std::wstring* StringTable::Find(int id) const
{
    auto it = m_texts.find(id);
    return it == m_texts.end() ? nullptr : &it->second;
}

std::wstring StringTable::Unescape(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the end of the text stays as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        // Taking both characters at once makes two backslashes followed by n a backslash and an n,
        // not a line break.
        char next = text[++i];
        out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return Utf8::ToWide(out, Utf8Policy::Replace);
}

}  // namespace vx::fw
