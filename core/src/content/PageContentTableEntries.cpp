/*
 * Lets callers walk a page's text by opaque handles, from page to line to word, and read a word's
 * characters, quad, font and colour. PageContent_GetPageText finds or builds the text under the
 * document's lock; the entries below it turn a handle back into the object and read that directly.
 * Line and word handles are addresses inside the page text's own vectors, so they live no longer
 * than that text does.
 */
#include "PageContentTableEntries.h"

#include <algorithm>
#include <cwchar>
#include <mutex>

#include "errors/EntryGuard.h"
#include "content/PageContentHolds.h"
#include "content/PageTextCache.h"
#include "document/PdDocument.h"
#include "document/PdPage.h"
#include "runtime/TableFill.h"
#include "tables/PageContentTable.h"

namespace vx::core {

namespace {
template <class Item>
Item& At(std::vector<Item>& items, ASInt32 index)
{
    // The size is cast to a signed type so that both comparisons are signed; of 3 items, indexes 0
    // to 2 pass and 3 raises.
    if (index < 0 || index >= static_cast<ASInt32>(items.size())) CoreErrors::Raise(kVxErrBadParameter);
    return items[index];
}

PDPageContent PageContent_Acquire(PDPage page, void* owner, PDDoc, ASInt32)
{
    return EntryGuard::Run([&] { return PageContentHolds::Get().Acquire(PdPage::FromHandle(page), owner); });
}

void PageContent_Release(PDPage page, void* owner)
{
    EntryGuard::Run([&] { PageContentHolds::Get().Release(PdPage::FromHandle(page), owner); });
}

PDPageText PageContent_GetPageText(PDPage page)
{
    return EntryGuard::Run([&] {
        PdPage& p = PdPage::FromHandle(page);
        // PageTextCache::Of locks this mutex again on the same thread, so it has to be one that
        // allows re-entry.
        std::lock_guard lock(p.Document().Mutex());
        return PageTextCache::Of(p.Document()).Get(p).Handle();
    });
}

ASInt32 PageContent_GetLineCount(PDPageText text)
{
    return static_cast<ASInt32>(PageText::FromHandle(text).lines.size());
}

PDTextLine PageContent_GetLine(PDPageText text, ASInt32 index) { return At(PageText::FromHandle(text).lines, index).Handle(); }

ASInt32 PageContent_GetLineWordCount(PDTextLine line) { return static_cast<ASInt32>(PageLine::FromHandle(line).words.size()); }

PDWord PageContent_GetLineWord(PDTextLine line, ASInt32 index) { return At(PageLine::FromHandle(line).words, index).Handle(); }

ASInt32 PageContent_GetWordCharCount(PDWord word) { return PageWord::FromHandle(word).Length(); }

ASInt32 PageContent_GetWordText(PDWord word, ASInt32 firstChar, ASInt32 lastChar, wchar_t* buffer, ASInt32 size)
{
    const PageWord& w = PageWord::FromHandle(word);
    // lastChar is inclusive and a negative one means the word's end, while `end` is exclusive: in
    // a word of 5, firstChar 1 and lastChar 2 give end 3, so characters 1 and 2.
    int end = lastChar < 0 ? w.Length() : std::min(lastChar + 1, w.Length());
    if (firstChar < 0 || firstChar >= end) return -1;
    return EntryGuard::Run([&] {
        std::wstring text = w.Text(firstChar, end);
        // The result is the full length even when the copy is cut, so a null buffer asks for the
        // size. A text of 5 with size 4 copies 3 characters, puts the terminator at index 3 and
        // returns 5.
        if (buffer && size > 0) {
            size_t copied = std::min(text.size(), static_cast<size_t>(size - 1));
            std::wmemcpy(buffer, text.data(), copied);
            buffer[copied] = 0;
        }
        return static_cast<ASInt32>(text.size());
    });
}

ASInt32 PageContent_GetWordBreak(PDTextLine line, ASInt32 position, ASInt32)
{
    // The position is a word's index in the line; the break is the one that follows that word.
    return At(PageLine::FromHandle(line).words, position).breakKind;
}

ASBool PageContent_GetWordQuad(PDWord word, ASInt32 firstChar, ASInt32 endChar, ASDoubleQuad* quad)
{
    const PageWord& w = PageWord::FromHandle(word);
    // Unlike lastChar in PageContent_GetWordText, endChar is exclusive, so one equal to firstChar
    // is an empty range and refused; a negative one means the word's end.
    if (!quad || firstChar < 0 || firstChar >= w.Length() || (endChar >= 0 && endChar <= firstChar)) return 0;
    *quad = w.Quad(firstChar, endChar < 0 ? w.Length() : endChar);
    return 1;
}

PDEFont PageContent_GetWordFont(PDWord word)
{
    const PageWord& w = PageWord::FromHandle(word);
    return w.Length() == 0 || !w.font ? nullptr : w.font->Handle();
}

double PageContent_GetWordFontSize(PDWord word)
{
    const PageWord& w = PageWord::FromHandle(word);
    return w.Length() == 0 ? 0 : w.size;
}

ASBool PageContent_GetWordStyle(PDWord word, PDWordStyle* style)
{
    const PageWord& w = PageWord::FromHandle(word);
    // The caller has to set style->size beforehand; on a mismatch or an empty word nothing is
    // written and 0 comes back.
    if (!style || style->size != sizeof(PDWordStyle) || w.Length() == 0) return 0;
    style->color = w.color;
    return 1;
}

ASInt32 PageContent_GetObjectCount(PDPageText text)
{
    return static_cast<ASInt32>(PageText::FromHandle(text).elements.size());
}

PDEElement PageContent_GetObject(PDPageText text, ASInt32 index)
{
    // The vector holds unique_ptrs, so the handle is the element's own address and not that of a
    // slot in the vector.
    return At(PageText::FromHandle(text).elements, index)->Handle();
}
}  // namespace

void PageContentTableEntries::Fill(HFT table)
{
    VX_PUT_ENTRY(table, PageContent_Acquire);
    VX_PUT_ENTRY(table, PageContent_Release);
    VX_PUT_ENTRY(table, PageContent_GetPageText);
    VX_PUT_ENTRY(table, PageContent_GetLineCount);
    VX_PUT_ENTRY(table, PageContent_GetLine);
    VX_PUT_ENTRY(table, PageContent_GetLineWordCount);
    VX_PUT_ENTRY(table, PageContent_GetLineWord);
    VX_PUT_ENTRY(table, PageContent_GetWordCharCount);
    VX_PUT_ENTRY(table, PageContent_GetWordText);
    VX_PUT_ENTRY(table, PageContent_GetWordBreak);
    VX_PUT_ENTRY(table, PageContent_GetWordQuad);
    VX_PUT_ENTRY(table, PageContent_GetWordFont);
    VX_PUT_ENTRY(table, PageContent_GetWordFontSize);
    VX_PUT_ENTRY(table, PageContent_GetWordStyle);
    VX_PUT_ENTRY(table, PageContent_GetObjectCount);
    VX_PUT_ENTRY(table, PageContent_GetObject);
}

}  // namespace vx::core
