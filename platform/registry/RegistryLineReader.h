// Reads the space-separated tokens of one line of the registry file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

class RegistryLineReader {
public:
    explicit RegistryLineReader(std::string_view line) : line_(line) {}

    bool AtEnd() const { return pos_ >= line_.size(); }
    bool NextWord(std::string_view& word);
    bool NextQuoted(std::wstring& text);
    bool NextNumber(uint64_t& number, uint64_t maximum);

private:
    bool EndOfToken();

    std::string_view line_;
    size_t pos_ = 0;
};

}  // namespace vx
