// The text of a text selection, page by page and line by line as the core's page text holds
// it: for the clipboard (words joined by spaces, lines by line ends, a hyphen at a line's end
// joining the word, and optionally rich text with each word's font, size, weight, slant and
// colour), or plain (the selected characters alone).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VxTypes.h"
#include "tables/PDContentTypes.h"

class CRTFDocument;
class CRTFParagraph;

class SelectedTextCopy {
public:
    enum Mode { kClipboard, kPlain };

    // The part of word `word` (counted across the page's lines) that the page's ranges select:
    // from `first` to `end` (the character after the last one; -1 to the word's end); false
    // when they select nothing of it.
    static bool WordSpan(const std::vector<PDTextRange>& ranges, ASInt32 word, ASInt32& first, ASInt32& end);

    SelectedTextCopy(Mode mode, bool withFormatting);
    ~SelectedTextCopy();
    SelectedTextCopy(const SelectedTextCopy&) = delete;
    SelectedTextCopy& operator=(const SelectedTextCopy&) = delete;

    // Adds what the ranges of this page select of it.
    void AddPage(PDPage page, const std::vector<PDTextRange>& ranges);

    const std::wstring& Text() const { return m_text; }
    // Empty without formatting or without text.
    std::string Rtf() const;

private:
    void StartLine();
    void AddWord(PDTextLine line, ASInt32 position, ASInt32 word, const std::vector<PDTextRange>& ranges);
    void AddRun(PDWord word, const std::wstring& piece);

    Mode m_mode;
    bool m_withFormatting;
    std::wstring m_text;
    bool m_hyphenPending = false;
    std::unique_ptr<CRTFDocument> m_rtf;
    CRTFParagraph* m_paragraph = nullptr;
};
