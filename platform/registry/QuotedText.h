// Wide text as a double-quoted, escaped UTF-8 token that survives any character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

class QuotedText {
public:
    static std::string Quote(std::wstring_view text);
    // Reads the quoted token that starts at pos and moves pos past it; false on a malformed token.
    static bool Unquote(std::string_view line, size_t& pos, std::wstring& text);

private:
    static void AppendEscape(std::string& out, uint32_t code);
    static bool ReadEscape(std::string_view line, size_t& pos, std::wstring& text);
    static bool ReadUtf8(std::string_view line, size_t& pos, std::wstring& text);
};

}  // namespace vx
