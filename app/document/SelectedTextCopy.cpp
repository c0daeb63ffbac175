/*
 * Builds the copied text by walking the lines of each page and taking the selected part of each
 * word. AddPage numbers the words, WordSpan finds the selected characters, and AddWord fetches
 * them and settles spaces and hyphens. With formatting on, AddRun puts the same piece into a rich
 * text document that is created on first need. The text, the pending hyphen and the current
 * paragraph carry over from one page to the next, so pages must be added in the order they should
 * be read.
 */
#include "SelectedTextCopy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Rtf/CRTFDocument.h"
#include "Rtf/CRTFParagraph.h"
#include "Rtf/CRTFText.h"
#include "VxTableCells.h"
#include "tables/PDFEditReadTable.h"
#include "tables/PDFEditWriteTable.h"
#include "tables/PDSysFontTable.h"
#include "tables/PageContentTable.h"

namespace {

constexpr wchar_t kLineEnd = L'\n';
constexpr wchar_t kMinusSign = 0x2212;
constexpr ASInt32 kSysFontFindFlags = 7;
constexpr ASInt32 kBoldWeight = 600;

bool EndsWith(const std::wstring& text, wchar_t c)
{
    return !text.empty() && text.back() == c;
}

// The font name, weight and slant of the word's font, through its system font.
void FontFormat(PDWord word, CRTFDocument& rtf, RTFCharFormat& format)
{
    const PDEFont font = VX_ENTRY(gPageContentHFT, PageContent_GetWordFont)(word);
    if (!font) return;
    PDEFontAttrs attrs;
    VX_ENTRY(gPDFEditReadHFT, PDFEditRead_FontGetAttrs)(font, &attrs, sizeof(attrs));
    PDSysFont system = VX_ENTRY(gPDFEditReadHFT, PDFEditRead_FontGetSysFont)(font);
    if (!system) {
        system = VX_ENTRY(gPDSysFontHFT, PDSysFont_Find)(&attrs, sizeof(attrs), kSysFontFindFlags);
        if (!system) return;
        // Attaches the font that was found, so that later lookups can get it from the font itself
        // without a search.
        VX_ENTRY(gPDFEditWriteHFT, PDFEditWrite_FontSetSysFont)(font, system);
    }
    PDSysFontInfo* info = VX_ENTRY(gPDSysFontHFT, PDSysFont_AcquireInfo)(system);
    if (!info) return;
    format.fontIndex = rtf.FontTable().GetFontIndex(info->attrs.name);
    // The name, weight and style are read before the release below, which ends the use of the
    // acquired record.
    format.bold = info->attrs.weight >= kBoldWeight;
    format.italic = info->attrs.style != 0;
    VX_ENTRY(gPDSysFontHFT, PDSysFont_ReleaseInfo)(info);
}

}  // namespace

bool SelectedTextCopy::WordSpan(const std::vector<PDTextRange>& ranges, ASInt32 word, ASInt32& first, ASInt32& end)
{
    // Several ranges may touch one word, and their parts are merged into one span: characters 2 to
    // 4 and 6 to 8 give first 2 and end 8.
    bool any = false, fromStart = false, toEnd = false;
    ASInt32 smallest = std::numeric_limits<ASInt32>::max(), largest = 0;
    for (const PDTextRange& r : ranges) {
        if (word < r.firstWord || word > r.lastWord) continue;
        any = true;
        // A range that began in an earlier word takes this one from its first character; otherwise
        // it starts here, and its own first character counts.
        if (r.firstWord < word)
            fromStart = true;
        else
            smallest = std::min(smallest, r.firstChar);
        if (r.lastWord > word || r.endChar < 0)
            toEnd = true;
        else
            largest = std::max(largest, r.endChar);
    }
    if (!any) return false;
    first = fromStart ? 0 : smallest;
    end = toEnd ? -1 : largest;
    // A range that stops at character 0 of the word touches it but selects nothing, so first and
    // end are both 0 and the result is false.
    return end < 0 || first != end;
}

SelectedTextCopy::SelectedTextCopy(Mode mode, bool withFormatting) : m_mode(mode), m_withFormatting(withFormatting) {}

// Defined here because the header merely declares CRTFDocument, and unique_ptr needs the complete
// type to delete it.
SelectedTextCopy::~SelectedTextCopy() = default;

// The page field of the ranges is not looked at, so the caller must pass just those that belong to
// this page.
void SelectedTextCopy::AddPage(PDPage page, const std::vector<PDTextRange>& ranges)
{
    const PDPageText text = VX_ENTRY(gPageContentHFT, PageContent_GetPageText)(page);
    if (!text) return;
    const ASInt32 lines = VX_ENTRY(gPageContentHFT, PageContent_GetLineCount)(text);
    // Ranges count words across the whole page, so this index also advances over lines that are
    // not used. After a line of four words, a line of three covers words 4 to 6.
    ASInt32 firstWord = 0;
    for (ASInt32 l = 0; l < lines; ++l) {
        const PDTextLine line = VX_ENTRY(gPageContentHFT, PageContent_GetLine)(text, l);
        const ASInt32 count = VX_ENTRY(gPageContentHFT, PageContent_GetLineWordCount)(line);
        const ASInt32 lastWord = firstWord + count - 1;
        const bool used = std::any_of(ranges.begin(), ranges.end(), [&](const PDTextRange& r) {
            return r.firstWord <= lastWord && r.lastWord >= firstWord;
        });
        if (used) {
            StartLine();
            for (ASInt32 position = 0; position < count; ++position) AddWord(line, position, firstWord + position, ranges);
        }
        firstWord += count;
    }
}

void SelectedTextCopy::StartLine()
{
    // Plain text gets no line ends, and neither hyphens nor rich text are tracked for it.
    if (m_mode == kPlain) return;
    // A word broken by a hyphen at the end of the last line goes on; otherwise a new line starts,
    // once.
    if (!m_hyphenPending && !m_text.empty() && !EndsWith(m_text, kLineEnd)) m_text += kLineEnd;
    m_hyphenPending = false;
    // The first paragraph is left to AddRun; from then on each used line starts a new one.
    if (m_rtf && m_paragraph) {
        m_paragraph = new CRTFParagraph;
        m_rtf->Add(m_paragraph);
    }
}

void SelectedTextCopy::AddWord(PDTextLine line, ASInt32 position, ASInt32 wordIndex,
                               const std::vector<PDTextRange>& ranges)
{
    ASInt32 first = 0, end = -1;
    if (!WordSpan(ranges, wordIndex, first, end)) return;
    const PDWord word = VX_ENTRY(gPageContentHFT, PageContent_GetLineWord)(line, position);
    const ASInt32 count = VX_ENTRY(gPageContentHFT, PageContent_GetWordCharCount)(word);
    // WordSpan does not know the word's length, so a start beyond its last character is caught
    // here.
    if (count <= 0 || first >= count) return;
    // GetWordText takes an inclusive last character, while end is exclusive. In a word of five
    // characters, end 3 gives last 2, and end -1 or 9 gives last 4.
    const ASInt32 last = end < 0 || end > count ? count - 1 : end - 1;
    // The first call, without a buffer, returns the length. The second needs room for a
    // terminator, which the resize then removes.
    const ASInt32 length = VX_ENTRY(gPageContentHFT, PageContent_GetWordText)(word, first, last, nullptr, 0);
    if (length < 0) return;
    std::wstring piece(static_cast<size_t>(length) + 1, L'\0');
    VX_ENTRY(gPageContentHFT, PageContent_GetWordText)(word, first, last, piece.data(), length + 1);
    piece.resize(static_cast<size_t>(length));
    if (m_mode == kClipboard) {
        // The break after the word matters just when the selection reaches its last character; a
        // word cut short gets no space.
        const ASInt32 kind = last == count - 1 ? VX_ENTRY(gPageContentHFT, PageContent_GetWordBreak)(line, position, 1)
                                               : kPDWordBreakNone;
        if (kind == kPDWordBreakSpace && !EndsWith(piece, L' ')) piece += L' ';
        if (kind == kPDWordBreakLineEnd) {
            // The hyphen is dropped and StartLine then adds no line end, so "exam-" followed by
            // "ple" gives "example". This happens before the piece is stored, so the plain and
            // rich text get the same characters.
            if (EndsWith(piece, L'-') || EndsWith(piece, kMinusSign)) {
                piece.pop_back();
                m_hyphenPending = true;
            } else if (EndsWith(piece, L' ')) {
                piece.pop_back();
            }
        }
    }
    m_text += piece;
    if (m_withFormatting && m_mode == kClipboard) AddRun(word, piece);
}

void SelectedTextCopy::AddRun(PDWord word, const std::wstring& piece)
{
    // Created with the first piece, so Rtf stays empty if no word was added.
    if (!m_rtf) m_rtf = std::make_unique<CRTFDocument>();
    if (!m_paragraph) {
        m_paragraph = new CRTFParagraph;
        m_rtf->Add(m_paragraph);
    }
    RTFCharFormat format;
    FontFormat(word, *m_rtf, format);
    // RTF counts font sizes in half points. The size is rounded before doubling, so 10.4 gives 20
    // and 10.5 gives 22.
    format.fontSize = static_cast<int>(std::lround(VX_ENTRY(gPageContentHFT, PageContent_GetWordFontSize)(word))) * 2;
    PDWordStyle style;
    if (VX_ENTRY(gPageContentHFT, PageContent_GetWordStyle)(word, &style)) {
        // Swaps the outer bytes and keeps the middle one: 0x112233 becomes 0x332211.
        const ASUns32 rgb = style.color;
        // The colour table takes a Windows colour word: red in the low byte.
        const COLORREF color = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
        format.colorIndex = m_rtf->ColorTable().GetColorIndex(color);
    }
    // The run and the paragraphs are handed over with Add and are not deleted by this class.
    auto* run = new CRTFText(piece.c_str());
    run->SetFormat(format);
    m_paragraph->Add(run);
}

std::string SelectedTextCopy::Rtf() const
{
    std::string out;
    if (m_rtf) m_rtf->WriteTo(out, false);
    return out;
}
