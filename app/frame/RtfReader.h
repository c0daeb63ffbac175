// Reads a rich-text (RTF) document into paragraphs of formatted runs, as a rich-edit control
// shows it: character formatting (bold, italic, underline, strike-through, size, font, colour)
// and paragraph layout (alignment, indents, spacing) are kept; pictures, objects, headers and
// other hidden groups are dropped. The input comes from outside: each byte is read once, nesting
// deeper than the limit is cut off, tables and numbers are bounded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "RtfParagraph.h"

class RtfReader {
public:
    static std::vector<RtfParagraph> Read(std::string_view rtf);
    // The text alone, one line per paragraph.
    static std::wstring PlainText(const std::vector<RtfParagraph>& paragraphs);

private:
    enum class Destination { Text, Skipped, FontTable, ColourTable };
    struct Group {
        Destination destination = Destination::Text;
        RtfCharFormat chars;
        RtfParagraphFormat paragraph;
        // Characters after a \u that stand in for it in older readers.
        int fallbackChars = 1;
    };

    explicit RtfReader(std::string_view rtf) : m_rtf(rtf) {}

    void ReadAll();
    void OpenGroup();
    void CloseGroup();
    void ReadControl();
    void ReadHexCharacter();
    void ControlSymbol(char symbol);
    void ControlWord(const std::string& word, std::optional<int> value);
    bool TextWord(const std::string& word, std::optional<int> value);
    bool CharacterWord(const std::string& word, std::optional<int> value);
    bool ParagraphWord(const std::string& word, std::optional<int> value);
    void TableWord(const std::string& word, std::optional<int> value);
    std::optional<int> ReadNumber();
    void SkipBinary(std::optional<int> length);
    // One character of the document's own text, in the current group's destination.
    void Character(wchar_t c);
    void TextCharacter(wchar_t c);
    void TableCharacter(wchar_t c);
    void EndParagraph();
    // Empty for a number the font table does not name.
    std::wstring FontFace(int number) const;
    // None for the table's "auto" entries and for an index past its end.
    std::optional<std::uint32_t> Colour(int index) const;
    Group& Current() { return m_groups.back(); }

    std::string_view m_rtf;
    size_t m_at = 0;
    std::vector<Group> m_groups{Group{}};
    // Groups opened past the nesting limit: they share their parent's state.
    size_t m_groupsPastLimit = 0;
    // Fallback characters still to drop after a \u.
    int m_fallbackLeft = 0;
    std::vector<RtfParagraph> m_paragraphs;
    RtfParagraph m_paragraph;
    std::map<int, std::wstring> m_fonts;
    int m_defaultFont = 0;
    int m_fontNumber = 0;
    std::wstring m_fontName;
    std::vector<std::optional<std::uint32_t>> m_colours;
    std::optional<std::uint32_t> m_colour;
};
