/*
 * Walks a position through one line and hands out its tokens in order. A successful read leaves
 * the position on the next token or at the end of the line; after a failed one it may stand
 * anywhere, so the caller should give up the line.
 */
#include "RegistryLineReader.h"

#include <charconv>

#include "QuotedText.h"

namespace vx {

bool RegistryLineReader::NextWord(std::string_view& word)
{
    const size_t end = std::min(m_line.find(' ', m_pos), m_line.size());
    if (AtEnd() || end == m_pos || m_line[m_pos] == '"')
        return false;
    word = m_line.substr(m_pos, end - m_pos);
    m_pos = end;
    return EndOfToken();
}

bool RegistryLineReader::NextQuoted(std::wstring& text)
{
    return QuotedText::Unquote(m_line, m_pos, text) && EndOfToken();
}

bool RegistryLineReader::NextNumber(uint64_t& number, uint64_t maximum)
{
    std::string_view word;
    if (!NextWord(word))
        return false;
    const auto result = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be digits: "12x" stops at the x and fails.
    return result.ec == std::errc() && result.ptr == word.data() + word.size() && number <= maximum;
}

// A token ends the line or is followed by exactly one space and another token.
bool RegistryLineReader::EndOfToken()
{
    if (AtEnd())
        return true;
    // A trailing space is refused here.
    if (m_line[m_pos] != ' ' || m_pos + 1 >= m_line.size())
        return false;
    ++m_pos;
    return true;
}

}  // namespace vx
