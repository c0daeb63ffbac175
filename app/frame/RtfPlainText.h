// The readable text of a rich-text (RTF) document: paragraphs, tabs and characters kept, control
// words, destinations (font and colour tables, pictures ...) and markup dropped. Bounded by the
// input: each byte is read once, nesting deeper than the limit is cut off.
#pragma once

#include <string>
#include <string_view>

class RtfPlainText {
public:
    static std::wstring Convert(std::string_view rtf);
};
