/*
 * Parses RTF into paragraphs of formatted runs in a single pass. ReadAll sends braces to the group
 * stack, backslashes to ReadControl and other bytes to Character, which goes by the destination of
 * the current group: into the open paragraph, into the font or colour table, or nowhere.
 * Formatting words change only the top group, so closing it brings back the outer formatting. \f
 * and \cf are looked up as they are read, so the tables have to come before the text that uses
 * them. A paragraph is handed over at its \par or at the end of the input.
 */
#include "RtfReader.h"

#include <algorithm>
#include <cctype>

#include "Converters/QzText.h"

namespace {

// Groups nested deeper are only counted; their words then act on the deepest stored group.
constexpr size_t kMaxDepth = 64;
constexpr size_t kMaxTableEntries = 1024;
constexpr size_t kMaxFontName = 128;
constexpr int kMaxFallbackChars = 10;
// Ten times this plus a digit still fits a long long, and the value with either sign fits an int,
// so ReadNumber cannot overflow.
constexpr long long kMaxNumber = 1000000000;
// 1 to 288 points.
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 576;
// 22 inches.
constexpr int kMaxTwips = 31680;
constexpr wchar_t kReplacement = 0xFFFD;

// Groups whose text is not part of the document.
bool IsHiddenDestination(const std::string& word)
{
    // fldinst is listed but fldrslt is not: a field shows its result and not its instruction.
    static const char* const kHidden[] = {
        "stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf", "footer",
        "footerl", "footerr", "footerf", "footnote", "generator", "listtable", "listoverridetable",
        "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "rsidtbl", "fldinst",
        "bkmkstart", "bkmkend", "nonshppict", "shpinst", "filetbl", "revtbl", "userprops"};
    return std::find(std::begin(kHidden), std::end(kHidden), word) != std::end(kHidden);
}

// Words that stand for one character.
std::optional<wchar_t> SymbolWord(const std::string& word)
{
    struct Symbol {
        const char* word;
        wchar_t character;
    };
    static const Symbol kSymbols[] = {
        {"line", L'\n'},       {"tab", L'\t'},          {"emdash", 0x2014},    {"endash", 0x2013},
        {"bullet", 0x2022},    {"lquote", 0x2018},      {"rquote", 0x2019},    {"ldblquote", 0x201C},
        {"rdblquote", 0x201D}, {"emspace", 0x2003},     {"enspace", 0x2002},   {"qmspace", 0x2005},
    };
    for (const Symbol& symbol : kSymbols)
        if (word == symbol.word) return symbol.character;
    return std::nullopt;
}

// Answers -1 for anything but a hex digit, which keeps a bad digit apart from 0.
int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// A byte of text in the document's single-byte code page.
wchar_t AnsiCharacter(unsigned char byte)
{
    if (byte < 0x80) return byte;
    std::wstring wide;
    const char single = static_cast<char>(byte);
    return QzBytesToWide(kQzCodePage1252, {&single, 1}, wide) && wide.size() == 1 ? wide[0] : kReplacement;
}

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A missing value counts as 0 and is then held to the range like any other.
int Clamp(std::optional<int> value, int low, int high) { return std::clamp(value.value_or(0), low, high); }

// A switch such as \b or \b0: on unless its value is 0.
bool IsOn(std::optional<int> value) { return !value || *value != 0; }

}  // namespace

std::vector<RtfParagraph> RtfReader::Read(std::string_view rtf)
{
    RtfReader reader(rtf);
    reader.ReadAll();
    return std::move(reader.m_paragraphs);
}

std::wstring RtfReader::PlainText(const std::vector<RtfParagraph>& paragraphs)
{
    std::wstring text;
    for (const RtfParagraph& paragraph : paragraphs) {
        // The break goes between paragraphs and not after the last: "a" and "b" give "a\nb".
        // Comparing addresses finds the first one even if it is empty.
        if (&paragraph != &paragraphs.front()) text += L'\n';
        for (const RtfRun& run : paragraph.runs) text += run.text;
    }
    return text;
}

void RtfReader::ReadAll()
{
    while (m_at < m_rtf.size()) {
        const char c = m_rtf[m_at++];
        if (c == '{') OpenGroup();
        else if (c == '}') CloseGroup();
        else if (c == '\\') ReadControl();
        else if (c != '\r' && c != '\n') Character(AnsiCharacter(static_cast<unsigned char>(c)));
    }
    // The null adds no text; it only turns a high surrogate still waiting for its partner into
    // U+FFFD.
    TextCharacter(0);
    // Text without a final \par is kept, but "a\par" gives one paragraph and not an empty second
    // one.
    if (!m_paragraph.runs.empty()) m_paragraphs.push_back(std::move(m_paragraph));
}

void RtfReader::OpenGroup()
{
    // Fallback characters are not counted across a brace, so a short fallback cannot eat text of
    // the next group.
    m_fallbackLeft = 0;
    // The new group starts as a copy of the outer one and so inherits its formatting, destination
    // and fallback count.
    if (m_groups.size() < kMaxDepth) m_groups.push_back(Current());
    else ++m_groupsPastLimit;
}

void RtfReader::CloseGroup()
{
    m_fallbackLeft = 0;
    // Groups past the limit are closed first, so that each stored group ends at its own brace. The
    // last stored group is never removed, because Current() needs one.
    if (m_groupsPastLimit > 0) --m_groupsPastLimit;
    else if (m_groups.size() > 1) m_groups.pop_back();
}

void RtfReader::ReadControl()
{
    if (m_at >= m_rtf.size()) return;
    const char first = m_rtf[m_at];
    if (!std::isalpha(static_cast<unsigned char>(first))) {
        ++m_at;
        ControlSymbol(first);
        return;
    }
    std::string word;
    while (m_at < m_rtf.size() && std::isalpha(static_cast<unsigned char>(m_rtf[m_at]))) {
        // No known word is longer; the rest of a longer one is dropped with it.
        if (word.size() < 32) word += m_rtf[m_at];
        ++m_at;
    }
    const std::optional<int> value = ReadNumber();
    // The blank that ends a control word belongs to it.
    if (m_at < m_rtf.size() && m_rtf[m_at] == ' ') ++m_at;
    ControlWord(word, value);
}

// Moves m_at only when digits were found. \li-720 gives -720; a minus sign without digits gives no
// value and is left to be read as text.
std::optional<int> RtfReader::ReadNumber()
{
    const bool negative = m_at < m_rtf.size() && m_rtf[m_at] == '-';
    const size_t start = negative ? m_at + 1 : m_at;
    size_t end = start;
    long long number = 0;
    while (end < m_rtf.size() && std::isdigit(static_cast<unsigned char>(m_rtf[end]))) {
        // Capped at every digit, so a long row of digits is read to its end without overflowing.
        number = std::min(number * 10 + (m_rtf[end] - '0'), kMaxNumber);
        ++end;
    }
    if (end == start) return std::nullopt;
    m_at = end;
    return static_cast<int>(negative ? -number : number);
}

void RtfReader::ReadHexCharacter()
{
    // Fewer than two bytes are left, so the rest of the input is used up.
    if (m_at + 1 >= m_rtf.size()) {
        m_at = m_rtf.size();
        return;
    }
    const int high = HexValue(m_rtf[m_at]);
    const int low = HexValue(m_rtf[m_at + 1]);
    // Both bytes are passed over even if they are not hex. \'e9 gives 14 * 16 + 9 = 233, which is
    // é in code page 1252.
    m_at += 2;
    if (high >= 0 && low >= 0) Character(AnsiCharacter(static_cast<unsigned char>(high * 16 + low)));
}

void RtfReader::ControlSymbol(char symbol)
{
    switch (symbol) {
    case '\'': ReadHexCharacter(); return;
    case '*': Current().destination = Destination::Skipped; return;
    case '\\':
    case '{':
    case '}': Character(static_cast<wchar_t>(symbol)); return;
    case '~': Character(0x00A0); return;
    case '_': Character(0x2011); return;
    case '\r':
    // A backslash before a line end means \par. Of \r\n only the \r is taken here; ReadAll drops
    // the \n, so one paragraph ends and not two.
    case '\n': ControlWord("par", std::nullopt); return;
    default: return;
    }
}

void RtfReader::ControlWord(const std::string& word, std::optional<int> value)
{
    // Handled before the test for skipped groups: raw bytes may contain braces, which would upset
    // the group stack even inside a dropped picture.
    if (word == "bin") {
        SkipBinary(value);
        return;
    }
    Group& group = Current();
    if (group.destination == Destination::Skipped) return;
    if (group.destination != Destination::Text) {
        TableWord(word, value);
        return;
    }
    // A destination holds from its word to the end of the group. A word that none of the tests
    // below knows is ignored and its group's text is kept.
    if (word == "fonttbl") group.destination = Destination::FontTable;
    else if (word == "colortbl") group.destination = Destination::ColourTable;
    else if (IsHiddenDestination(word)) group.destination = Destination::Skipped;
    else if (word == "deff") m_defaultFont = value.value_or(0);
    else if (!TextWord(word, value) && !CharacterWord(word, value)) ParagraphWord(word, value);
}

void RtfReader::SkipBinary(std::optional<int> length)
{
    // A missing or negative length skips nothing, and one beyond the input stops at its end.
    m_at += std::min(static_cast<size_t>(std::max(length.value_or(0), 0)), m_rtf.size() - m_at);
}

bool RtfReader::TextWord(const std::string& word, std::optional<int> value)
{
    if (word == "par") {
        EndParagraph();
    } else if (word == "u" && value) {
        // A signed 16-bit unit.
        Character(*value < -32768 || *value > 0xFFFF ? kReplacement
                                                     : static_cast<wchar_t>(*value < 0 ? *value + 65536 : *value));
        m_fallbackLeft = Current().fallbackChars;
    } else if (word == "uc") {
        Current().fallbackChars = Clamp(value, 0, kMaxFallbackChars);
    } else if (const std::optional<wchar_t> symbol = SymbolWord(word)) {
        Character(*symbol);
    } else {
        return false;
    }
    return true;
}

bool RtfReader::CharacterWord(const std::string& word, std::optional<int> value)
{
    // Sizes are held to the range: \fs1000 becomes 576, while \fs without a number gives 0. Face
    // and colour are stored as looked up, not as table numbers.
    RtfCharFormat& chars = Current().chars;
    if (word == "plain") chars = RtfCharFormat{};
    else if (word == "b") chars.bold = IsOn(value);
    else if (word == "i") chars.italic = IsOn(value);
    else if (word == "ul") chars.underline = IsOn(value);
    else if (word == "ulnone") chars.underline = false;
    else if (word == "strike") chars.strike = IsOn(value);
    else if (word == "fs") chars.halfPoints = value ? Clamp(value, kMinHalfPoints, kMaxHalfPoints) : 0;
    else if (word == "f") chars.face = FontFace(value.value_or(0));
    else if (word == "cf") chars.colour = Colour(value.value_or(0));
    else return false;
    return true;
}

bool RtfReader::ParagraphWord(const std::string& word, std::optional<int> value)
{
    // Indents may be negative, as a hanging first line needs; the space before and after may not.
    // \pard resets the layout and leaves the character format alone.
    RtfParagraphFormat& paragraph = Current().paragraph;
    if (word == "pard") paragraph = RtfParagraphFormat{};
    else if (word == "ql") paragraph.alignment = RtfAlignment::Left;
    else if (word == "qc") paragraph.alignment = RtfAlignment::Centre;
    else if (word == "qr") paragraph.alignment = RtfAlignment::Right;
    else if (word == "qj") paragraph.alignment = RtfAlignment::Justified;
    else if (word == "li") paragraph.leftIndent = Clamp(value, -kMaxTwips, kMaxTwips);
    else if (word == "ri") paragraph.rightIndent = Clamp(value, -kMaxTwips, kMaxTwips);
    else if (word == "fi") paragraph.firstIndent = Clamp(value, -kMaxTwips, kMaxTwips);
    else if (word == "sb") paragraph.spaceBefore = Clamp(value, 0, kMaxTwips);
    else if (word == "sa") paragraph.spaceAfter = Clamp(value, 0, kMaxTwips);
    else return false;
    return true;
}

void RtfReader::TableWord(const std::string& word, std::optional<int> value)
{
    // In the font table only \f counts: it sets the number under which the name that follows is
    // stored.
    if (Current().destination == Destination::FontTable) {
        if (word == "f") {
            m_fontNumber = value.value_or(0);
            m_fontName.clear();
        }
        return;
    }
    const int component = Clamp(value, 0, 255);
    // Clears one byte of the colour and fills it again, so the parts may come in any order:
    // \red255\green128\blue0 gives 0xFF8000. The first part also makes the entry a real colour and
    // not an empty one.
    const auto set = [&](int shift) {
        m_colour = (m_colour.value_or(0) & ~(0xFFu << shift)) | static_cast<std::uint32_t>(component) << shift;
    };
    if (word == "red") set(16);
    else if (word == "green") set(8);
    else if (word == "blue") set(0);
}

void RtfReader::Character(wchar_t c)
{
    // Counted here, where plain bytes, hex escapes and symbol words all pass, so each of them is
    // one fallback character.
    if (m_fallbackLeft > 0) {
        --m_fallbackLeft;
        return;
    }
    switch (Current().destination) {
    case Destination::Text: TextCharacter(c); return;
    case Destination::FontTable:
    case Destination::ColourTable: TableCharacter(c); return;
    case Destination::Skipped: return;
    }
}

// Surrogate halves arrive one \u at a time and are joined here; a half without its partner and
// control characters other than tab and line break are not text.
void RtfReader::TextCharacter(wchar_t c)
{
    std::wstring* last = m_paragraph.runs.empty() ? nullptr : &m_paragraph.runs.back().text;
    const bool pending = last && !last->empty() && IsHighSurrogate(last->back());
    if (pending && IsLowSurrogate(c)) {
        // 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600, which takes a wchar_t of more
        // than 16 bits to hold.
        last->back() = static_cast<wchar_t>(0x10000 + ((last->back() - 0xD800) << 10) + (c - 0xDC00));
        return;
    }
    if (pending) last->back() = kReplacement;
    // Callers pass 0 just to settle a waiting surrogate; a null in the document is dropped here as
    // well.
    if (c == 0) return;
    if (IsLowSurrogate(c)) c = kReplacement;
    if (c < 0x20 && c != L'\t' && c != L'\n') return;
    RtfCharFormat format = Current().chars;
    // Looked up now and not when \deff is read, because \deff stands before the font table in the
    // header.
    if (format.face.empty()) format.face = FontFace(m_defaultFont);
    if (m_paragraph.runs.empty() || !(m_paragraph.runs.back().format == format))
        m_paragraph.runs.push_back({L"", std::move(format)});
    m_paragraph.runs.back().text += c;
    // The layout follows the latest character, which serves a last paragraph without \par;
    // otherwise EndParagraph sets it again.
    m_paragraph.format = Current().paragraph;
}

std::wstring RtfReader::FontFace(int number) const
{
    const auto font = m_fonts.find(number);
    return font == m_fonts.end() ? std::wstring() : font->second;
}

std::optional<std::uint32_t> RtfReader::Colour(int index) const
{
    // An index outside the table gives no colour, just as an empty entry does.
    return index >= 0 && static_cast<size_t>(index) < m_colours.size() ? m_colours[index] : std::nullopt;
}

void RtfReader::TableCharacter(wchar_t c)
{
    if (Current().destination == Destination::FontTable) {
        if (c != L';') {
            if (m_fontName.size() < kMaxFontName && c >= 0x20) m_fontName += c;
            return;
        }
        // Drops the blanks before the name; a name of blanks only is stored as empty and leaves
        // the control's own face.
        const size_t first = m_fontName.find_first_not_of(L' ');
        const std::wstring name = first == std::wstring::npos ? L"" : m_fontName.substr(first);
        // A full table takes no new numbers but still lets a known one be replaced.
        if (m_fonts.size() < kMaxTableEntries || m_fonts.contains(m_fontNumber)) m_fonts[m_fontNumber] = name;
        m_fontName.clear();
        return;
    }
    if (c != L';') return;
    // Every semicolon makes an entry, even an empty one, because \cf counts them: in
    // "{\colortbl;\red255;}" entry 0 is empty and entry 1 is red.
    if (m_colours.size() < kMaxTableEntries) m_colours.push_back(m_colour);
    m_colour.reset();
}

void RtfReader::EndParagraph()
{
    // Has to come before the move, as a waiting surrogate sits in the last run of this paragraph.
    TextCharacter(0);
    // The layout in force at \par wins, and an empty paragraph, which had no character to set it,
    // gets one too.
    m_paragraph.format = Current().paragraph;
    m_paragraphs.push_back(std::move(m_paragraph));
    m_paragraph = RtfParagraph{};
}
