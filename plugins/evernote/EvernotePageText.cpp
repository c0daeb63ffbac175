/*
 * Turns a text selection into one string by walking its pages, the lines of each page and the
 * words of each line. The selection's ranges are gathered first and then filtered per page; each
 * line that a range touches is read word by word, cut to the selected characters. All levels
 * append to the same optional string, whose empty state means that no word has been read yet.
 * Pages are read under a guard one at a time, so a failing page does not stop the later ones.
 */
#include "EvernotePageText.h"

#include <algorithm>
#include <vector>

#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "tables/PDModelTable.h"
#include "tables/PageContentTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr wchar_t kMinusSign = 0x2212;
// The line support reports name for a page whose text could not be read.
constexpr int kPageFailureLine = 312;

using Ranges = std::vector<PDTextRange>;

struct WordSpan {
    ASInt32 firstChar = 0;
    ASInt32 endChar = -1;  // exclusive; -1: to the end of the word
};

bool IsWordSelected(const Ranges& ranges, ASInt32 index)
{
    return std::any_of(ranges.begin(), ranges.end(), [&](const PDTextRange& r) { return r.firstWord <= index && index <= r.lastWord; });
}

// Merges all ranges that touch the word into one span. With a range from word 3, character 2, to
// word 5, end 4, word 3 gives 2 to the end, word 4 the whole word, and word 5 characters 0 up to
// but not including 4. Two ranges inside one word give the smallest start and the largest end.
WordSpan SpanOf(const Ranges& ranges, ASInt32 index)
{
    WordSpan span;
    bool begunBefore = false;
    bool goesBeyond = false;
    std::optional<ASInt32> first;
    std::optional<ASInt32> end;
    for (const PDTextRange& r : ranges) {
        if (r.firstWord > index || r.lastWord < index) continue;
        begunBefore |= r.firstWord < index;
        goesBeyond |= r.lastWord > index;
        if (r.firstWord == index) first = std::min(first.value_or(r.firstChar), r.firstChar);
        // -1 means the end of the word but is the smallest number, so std::max would lose it; once
        // seen, it is kept.
        if (r.lastWord == index) end = (r.endChar == -1 || (end && *end == -1)) ? -1 : std::max(end.value_or(r.endChar), r.endChar);
    }
    span.firstChar = begunBefore ? 0 : first.value_or(0);
    span.endChar = goesBeyond ? -1 : end.value_or(-1);
    return span;
}

void Append(std::optional<std::wstring>& out, const std::wstring& text)
{
    if (out) *out += text;
    else out = text;
}

// At a line end "exam-" becomes "exam", while "word" becomes "word " unless it already ends with a
// space. A break of another kind leaves the word as it is.
void AppendBreak(std::wstring& word, ASInt32 kind)
{
    const bool endsWithSpace = !word.empty() && word.back() == L' ';
    if (kind == kPDWordBreakSpace && !endsWithSpace) word += L' ';
    if (kind == kPDWordBreakLineEnd) {
        if (!word.empty() && (word.back() == L'-' || word.back() == kMinusSign)) word.pop_back();
        else if (!endsWithSpace) word += L' ';
    }
}

// False when the word has no characters there, which ends its line.
bool ReadWord(PDTextLine line, ASInt32 position, const WordSpan& span, std::wstring& out)
{
    const PDWord word = VX_ENTRY(gPageContentHFT, PageContent_GetLineWord)(line, position);
    const ASInt32 count = VX_ENTRY(gPageContentHFT, PageContent_GetWordCharCount)(word);
    // The break after the word belongs to the selection only when its last character does. For a
    // word of 5 characters, an end of -1 or 5 reads up to character 4 and asks for the break; an
    // end of 3 reads up to character 2 and adds none.
    const bool toTheEnd = span.endChar == -1 || span.endChar >= count;
    const ASInt32 lastChar = toTheEnd ? count - 1 : span.endChar - 1;
    const ASInt32 kind = toTheEnd ? VX_ENTRY(gPageContentHFT, PageContent_GetWordBreak)(line, position, 1) : kPDWordBreakNone;
    const auto getText = VX_ENTRY(gPageContentHFT, PageContent_GetWordText);
    // The first call, without a buffer, only asks for the length; the second fills a buffer with
    // one place more for the terminating null.
    const ASInt32 length = getText(word, span.firstChar, lastChar, nullptr, 0);
    if (length < 0) return false;
    std::vector<wchar_t> buffer(length + 1);
    getText(word, span.firstChar, lastChar, buffer.data(), length + 1);
    out.assign(buffer.data(), std::wcslen(buffer.data()));
    AppendBreak(out, kind);
    return true;
}

void ReadLine(PDTextLine line, ASInt32 base, ASInt32 count, const Ranges& ranges, std::optional<std::wstring>& out)
{
    // The separator goes before a line rather than after it, so the text neither starts nor ends
    // with one because of the first or last line.
    if (out) *out += L"\r\n";
    for (ASInt32 position = 0; position < count; ++position) {
        if (!IsWordSelected(ranges, base + position)) continue;
        std::wstring word;
        if (!ReadWord(line, position, SpanOf(ranges, base + position), word)) return;
        Append(out, word);
    }
}

void ReadPage(PDDoc doc, ASInt32 pageNumber, const Ranges& ranges, std::optional<std::wstring>& out)
{
    const PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(doc, pageNumber);
    // Gives the page back on every way out, also when reading it throws.
    struct Release {
        PDPage page;
        ~Release() { VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page); }
    } release{page};
    const PDPageText text = VX_ENTRY(gPageContentHFT, PageContent_GetPageText)(page);
    const ASInt32 lines = VX_ENTRY(gPageContentHFT, PageContent_GetLineCount)(text);
    ASInt32 base = 0;
    for (ASInt32 i = 0; i < lines; ++i) {
        const PDTextLine line = VX_ENTRY(gPageContentHFT, PageContent_GetLine)(text, i);
        const ASInt32 count = VX_ENTRY(gPageContentHFT, PageContent_GetLineWordCount)(line);
        const bool selected = std::any_of(ranges.begin(), ranges.end(), [&](const PDTextRange& r) {
            // Ranges count words through the whole page, lines only their own, so base holds the
            // page index of the line's first word. With lines of 4 and 6 words, base is 0 and then
            // 4, and a range over words 3 to 5 touches both lines.
            return r.lastWord >= base && r.firstWord <= base + count - 1;
        });
        if (selected) ReadLine(line, base, count, ranges, out);
        // Must also advance for lines that are not selected, or the later words would be matched
        // against the wrong indexes.
        base += count;
    }
}

// The front document's progress over the pages of a selection; none for a single page.
struct PageProgress {
    const ProgressMonitorProcs* monitor = nullptr;
    void* clientData = nullptr;
};

PageProgress StartProgress(ASInt32 pages)
{
    PageProgress progress;
    // The slot is tested before the call because progress is optional: without it the text is read
    // all the same, and the empty progress makes the later calls do nothing.
    if (pages < 2 || !gZevaDoriHFT.table || !gZevaDoriHFT.table[AVAppGetDocProgressMonitor_Internal_Slot]) return progress;
    progress.monitor = VX_ENTRY(gZevaDoriHFT, AVAppGetDocProgressMonitor_Internal)(&progress.clientData);
    if (!progress.monitor) return progress;
    if (progress.monitor->beginOperation) progress.monitor->beginOperation(progress.clientData);
    if (progress.monitor->setDuration) progress.monitor->setDuration(pages, progress.clientData);
    return progress;
}

void AdvanceProgress(const PageProgress& progress, ASInt32 pagesRead)
{
    if (progress.monitor && progress.monitor->setCurrValue) progress.monitor->setCurrValue(pagesRead, progress.clientData);
}

// The operation ends with the reading, so the status bar does not keep showing it.
void EndProgress(const PageProgress& progress)
{
    if (progress.monitor && progress.monitor->endOperation) progress.monitor->endOperation(progress.clientData);
}

}  // namespace

bool GetTextFromPDText(AVDoc doc, PDText selection, std::optional<std::wstring>& out)
{
    // Cleared before the first return, so a false result never leaves the caller an earlier text.
    out.reset();
    if (!selection) return false;
    const ASInt32 count = VX_ENTRY(gPDModelHFT, PDModel_PDTextGetNumRanges)(selection);
    if (count <= 0) return false;
    Ranges ranges(count);
    for (ASInt32 i = 0; i < count; ++i) VX_ENTRY(gPDModelHFT, PDModel_PDTextGetRange)(selection, i, &ranges[i]);
    // Ranges may come in any order: the last page is the highest one named, not that of the last range.
    const auto [first, last] =
        std::minmax_element(ranges.begin(), ranges.end(), [](auto& a, auto& b) { return a.page < b.page; });
    const ASInt32 firstPage = first->page, lastPage = last->page;

    const PDDoc pdDoc = VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc);
    const PageProgress progress = StartProgress(lastPage - firstPage + 1);
    for (ASInt32 page = firstPage; page <= lastPage; ++page) {
        Ranges onPage;
        std::copy_if(ranges.begin(), ranges.end(), std::back_inserter(onPage), [&](const PDTextRange& r) { return r.page == page; });
        if (onPage.empty()) continue;
        // Words appended before a page fails stay in out, and the loop goes on with the next page.
        QzLogAndGoOn("PluginInit.cpp", "GetTextFromPDText", kPageFailureLine, [&] { ReadPage(pdDoc, page, onPage, out); });
        // Counts by page position, not by pages read: with ranges on pages 2 and 5 only, the value
        // goes from 1 straight to 4 of 4.
        AdvanceProgress(progress, page - firstPage + 1);
    }
    EndProgress(progress);
    return true;
}
