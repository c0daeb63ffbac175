// Reads the space-separated tokens of one line of the registry file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

class RegistryLineReader {
public:
    explicit RegistryLineReader(std::string_view line) : m_line(line) {}

    bool AtEnd() const { return m_pos >= m_line.size(); }
    bool NextWord(std::string_view& word);
    bool NextQuoted(std::wstring& text);
    bool NextNumber(uint64_t& number, uint64_t maximum);

private:
    bool EndOfToken();

    std::string_view m_line;
    size_t m_pos = 0;
};

}  // namespace vx
