#include "RegistryLineReader.h"

#include <charconv>

#include "QuotedText.h"

namespace vx {

bool RegistryLineReader::NextWord(std::string_view& word)
{
    const size_t end = std::min(line_.find(' ', pos_), line_.size());
    if (AtEnd() || end == pos_ || line_[pos_] == '"')
        return false;
    word = line_.substr(pos_, end - pos_);
    pos_ = end;
    return EndOfToken();
}

bool RegistryLineReader::NextQuoted(std::wstring& text)
{
    return QuotedText::Unquote(line_, pos_, text) && EndOfToken();
}

bool RegistryLineReader::NextNumber(uint64_t& number, uint64_t maximum)
{
    std::string_view word;
    if (!NextWord(word))
        return false;
    const auto result = std::from_chars(word.data(), word.data() + word.size(), number);
    return result.ec == std::errc() && result.ptr == word.data() + word.size() && number <= maximum;
}

// A token ends the line or is followed by exactly one space and another token.
bool RegistryLineReader::EndOfToken()
{
    if (AtEnd())
        return true;
    if (line_[pos_] != ' ' || pos_ + 1 >= line_.size())
        return false;
    ++pos_;
    return true;
}

}  // namespace vx
