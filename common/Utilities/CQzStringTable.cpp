/*
 * Fills a map from id to wide text. LoadFile reads the whole file and gives it to LoadText, which
 * cuts it at line feeds; LoadLine then splits a line at its equals sign, undoes the escapes and
 * decodes the bytes. The first malformed line stops the load. An id that comes again, in the same
 * text or a later load, replaces the earlier text.
 */
#include "CQzStringTable.h"

#include <fstream>
#include <sstream>

#include "StringIdField.h"
#include "Utf8.h"

namespace {

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool Unescape(std::string_view text, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out.push_back(text[i]);
            continue;
        }
        // A backslash at the very end, or before a character not listed below, makes the line
        // malformed.
        if (++i == text.size()) return false;
        switch (text[i]) {
        case 'n': out.push_back('\n'); break;
        case 't': out.push_back('\t'); break;
        case '\\': out.push_back('\\'); break;
        case '"': out.push_back('"'); break;
        default: return false;
        }
    }
    return true;
}

}  // namespace

bool CQzStringTable::LoadText(std::string_view text)
{
    while (!text.empty()) {
        const auto end = text.find('\n');
        // Without a line feed, end is npos and the last line takes the rest.
        const auto line = text.substr(0, end);
        if (!LoadLine(line)) return false;
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return true;
}

bool CQzStringTable::LoadLine(std::string_view line)
{
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Blanks at the end of a line belong to the text.
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return true;
    const auto trimmed = line.substr(first);
    if (trimmed.front() == '#') return true;
    // Only the first equals sign splits, so "7 = a=b" gives the text "a=b".
    const auto equals = trimmed.find('=');
    if (equals == std::string_view::npos) return false;
    const auto idText = Trim(trimmed.substr(0, equals));
    int id = 0;
    if (!vx::ParseStringIdField(idText, id)) return false;
    // One blank after "=" belongs to the layout, the rest of the line is the text.
    auto value = trimmed.substr(equals + 1);
    if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    std::string bytes;
    std::wstring wide;
    if (!Unescape(value, bytes) || !vx::Utf8::Decode(bytes, vx::Utf8Policy::Strict, wide)) return false;
    m_strings[id] = std::move(wide);
    return true;
}

bool CQzStringTable::LoadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream text;
    text << file.rdbuf();
    return LoadText(text.str());
}

const wchar_t* CQzStringTable::Find(int id) const
{
    const auto found = m_strings.find(id);
    // The pointer holds until the id is loaded again or the table is destroyed.
    return found == m_strings.end() ? nullptr : found->second.c_str();
}
