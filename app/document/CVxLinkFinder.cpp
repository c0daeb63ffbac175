/*
 * Finds addresses in a page's text and answers which one lies under a point. The first query on a
 * page scans it: CollectCandidates joins and cuts words into candidates, AddCandidate fetches
 * their text and quads, and LinkOf decides what is kept. Results stay in m_documents, by document
 * and page object, so later queries only compare rectangles. The core's change notification drops
 * a page's entries, and the next query scans it again.
 */
#include "CVxLinkFinder.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <optional>
#include <string_view>

#include "CVxAVDoc.h"
#include "CVxAVPageView.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzOwnerIdentity.h"
#include "VxTableCells.h"
#include "tables/AVExtraTable.h"
#include "tables/PDModelTable.h"
#include "tables/PageContentTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxLinkFinder";
// The largest gap, across or along the baseline, in the units of the word quads.
constexpr double kJoinDistance = 2;

AVNotificationProc Proc(auto proc)
{
    return reinterpret_cast<AVNotificationProc>(proc);
}

bool IsSeparator(wchar_t c)
{
    return c == L' ' || c == L',';
}

// Punctuation that opens an enclosure around an address: "(www.example.org)".
bool IsOpening(wchar_t c)
{
    return std::wstring_view(L"([{<\"'\u201C\u2018\u00AB").find(c) != std::wstring_view::npos;
}

// The opening mark a closing one answers; none for other characters.
wchar_t OpeningOf(wchar_t c)
{
    switch (c) {
    case L')': return L'(';
    case L']': return L'[';
    case L'}': return L'{';
    case L'>': return L'<';
    case L'"': return L'"';
    case L'\'': return L'\'';
    default: return 0;
    }
}

// Whether the closing mark at `at` closes one opened inside the text before it; else it closes
// an enclosure that began before the address.
bool ClosesWithin(const std::wstring& text, size_t at)
{
    // For "a(b)" the "(" raises depth to 1, so the last mark closes inside the text. For "a.b)"
    // depth stays 0 and the mark belongs to an enclosure around it. A quote is its own opening
    // mark, so quotes take turns: the first opens, the next closes.
    const wchar_t close = text[at], open = OpeningOf(close);
    int depth = 0;
    for (size_t i = 0; i < at; ++i) {
        if (text[i] == open && (open != close || depth == 0))
            ++depth;
        else if (text[i] == close)
            --depth;
    }
    return depth > 0;
}

// Where the address ends when an enclosure closes after it, with the sentence's punctuation
// following: "www.example.org)." ends before ")".
size_t EnclosureEnd(const std::wstring& text)
{
    // The scan back over the sentence's marks only looks for a closing mark. When none is found,
    // or it has its partner in the text, the full size is returned and those marks stay for LinkOf
    // to judge.
    size_t end = text.size();
    while (end > 0 && std::wstring_view(L".;:!").find(text[end - 1]) != std::wstring_view::npos) --end;
    if (end == 0 || !OpeningOf(text[end - 1]) || ClosesWithin(text, end - 1)) return text.size();
    return end - 1;
}

wchar_t CharAt(PDWord word, ASInt32 index)
{
    // One character and its terminator.
    wchar_t buffer[2] = {};
    VX_ENTRY(gPageContentHFT, PageContent_GetWordText)(word, index, index, buffer, 2);
    return buffer[0];
}

// Runs of characters between separators: first and last character (-1 when the run reaches
// the word's end).
std::vector<std::pair<ASInt32, ASInt32>> SplitWordAtSeparators(PDWord word)
{
    // For "(a.b,c" the bracket is skipped, the comma ends the run 1 to 3, and the last run is 5 to
    // -1. The -1 tells CollectCandidates that the next word may continue the run.
    std::vector<std::pair<ASInt32, ASInt32>> runs;
    const ASInt32 count = VX_ENTRY(gPageContentHFT, PageContent_GetWordCharCount)(word);
    ASInt32 start = -1;
    for (ASInt32 i = 0; i < count; ++i) {
        const wchar_t c = CharAt(word, i);
        // An opening mark before a run stays out of it, so that the address begins after it.
        if (IsSeparator(c) || (start < 0 && IsOpening(c))) {
            if (start >= 0) runs.emplace_back(start, i - 1);
            start = -1;
        } else if (start < 0) {
            start = i;
        }
    }
    if (start >= 0) runs.emplace_back(start, -1);
    return runs;
}

int Orientation(const ASDoubleQuad& q)
{
    // A baseline whose two ends share the same h runs vertically, which means a quarter turn.
    // Otherwise the text is upside down when its bottom edge lies above its top edge.
    if (q.br.h == q.bl.h) return q.bl.h >= q.tl.h ? 90 : 270;
    return q.br.v == q.bl.v && q.bl.v > q.tr.v ? 180 : 0;
}

bool AreWordsAdjacent(const ASDoubleQuad& first, const ASDoubleQuad& second)
{
    // Only upright words join. The gap is measured from the end of the first baseline to the start
    // of the second, so an overlap beyond the limit separates words too.
    return Orientation(first) == 0 && Orientation(second) == 0 && std::abs(second.bl.h - first.br.h) <= kJoinDistance &&
           std::abs(second.bl.v - first.br.v) <= kJoinDistance;
}

ASDoubleQuad WordQuad(PDWord word, ASInt32 first, ASInt32 end)
{
    // end is one past the last character, or -1 for the rest of the word.
    ASDoubleQuad quad{};
    VX_ENTRY(gPageContentHFT, PageContent_GetWordQuad)(word, first, end, &quad);
    return quad;
}

bool StartsWith(const std::wstring& text, const wchar_t* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

CVxLinkFinder::CVxLinkFinder()
{
    // The object itself is the client data, so it must stay at this address until the destructor
    // unregisters with the same values.
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(kPDPageContentsDidChangeEx, QzGetOwnerIdentity(),
                                                              Proc(&OnPageContentsDidChange), this);
}

CVxLinkFinder::~CVxLinkFinder()
{
    QZ_LOG_AND_GO_ON(kSource, "CVxLinkFinder::~CVxLinkFinder", [this] {
        VX_ENTRY(gZevaDoriHFT, AVAppUnregisterNotification_Internal)(kPDPageContentsDidChangeEx, QzGetOwnerIdentity(),
                                                                    Proc(&OnPageContentsDidChange), this);
    });
}

CVxLinkFinder::LinkKind CVxLinkFinder::ClassifyLinkText(const std::wstring& text)
{
    // Checked first, so that one character outside printable ASCII rules out a web address as
    // well.
    if (std::any_of(text.begin(), text.end(), [](wchar_t c) { return c < 32 || c > 126; })) return kNoLink;
    if (StartsWith(text, L"www.") || StartsWith(text, L"http://") || StartsWith(text, L"https://")) return kWebLink;
    const size_t at = text.find(L'@');
    if (at == std::wstring::npos || at == 0) return kNoLink;
    const size_t dot = text.find(L'.', at);
    if (dot == std::wstring::npos || dot < at + 2 || text.size() < dot + 3) return kNoLink;
    return kMailLink;
}

std::wstring CVxLinkFinder::LinkOf(const std::wstring& text)
{
    const LinkKind kind = ClassifyLinkText(text);
    if (kind == kNoLink) return {};
    std::wstring link = kind == kMailLink ? L"mailto:" + text : text;
    link.resize(EnclosureEnd(link));
    const wchar_t last = link.back();
    const bool ownMark = OpeningOf(last) && ClosesWithin(link, link.size() - 1);
    if (link.find(L'?') == std::wstring::npos && !std::iswalnum(last) && last != L'/' && !ownMark) link.pop_back();
    return link;
}

bool CVxLinkFinder::GetLinkAtPoint(CVxAVPageView& view, ASInt32 x, ASInt32 y, std::wstring* url)
{
    const PDPage page = VX_ENTRY(gZevaDoriHFT, AVPageViewGetPage_Internal)(view.Handle());
    if (!page) return false;
    PageMap& map = m_documents[view.GetAVDoc()->Handle()];
    const std::uint64_t key = VX_ENTRY(gPDModelHFT, PDModel_PageGetCosObj)(page).id;
    // The page is scanned on its first query only. AddLinkData leaves at least one entry behind,
    // which makes this test false from then on.
    if (map.find(key) == map.end()) AddLinkData(page, key, map);
    const auto [first, last] = map.equal_range(key);
    for (auto it = first; it != last; ++it) {
        // The marker of a page without links has no text and must not match.
        if (it->second.text.empty()) continue;
        for (const ASDoubleQuad& quad : it->second.quads) {
            const ASDoubleRect onPage{quad.tl.h, quad.tr.v, quad.tr.h, quad.bl.v};
            AVDevRect r{};
            view.RectToDevice(&onPage, &r);
            // The conversion may swap the sides, so they are put in order first. Right and bottom
            // are left out, so that rectangles sharing an edge don't both cover a point on it.
            const ASInt32 left = std::min(r.left, r.right), right = std::max(r.left, r.right);
            const ASInt32 top = std::min(r.top, r.bottom), bottom = std::max(r.top, r.bottom);
            if (x < left || x >= right || y < top || y >= bottom) continue;
            if (url) *url = it->second.text;
            return true;
        }
    }
    return false;
}

void CVxLinkFinder::RemoveDocument(AVDoc doc)
{
    // The key is the bare handle, so entries left behind could be taken for those of a later
    // document with the same handle.
    m_documents.erase(doc);
}

void CVxLinkFinder::AddLinkData(PDPage page, std::uint64_t key, PageMap& map)
{
    // An error ends the scan but keeps the links added before it.
    QZ_LOG_AND_GO_ON(kSource, "CVxLinkFinder::AddLinkData", [&] {
        const PDPageText text = VX_ENTRY(gPageContentHFT, PageContent_GetPageText)(page);
        if (!text) return;
        for (const Candidate& candidate : CollectCandidates(text)) AddCandidate(text, candidate, key, map);
    });
    // A page without links, or one that failed, is not scanned again until it changes.
    if (map.find(key) == map.end()) map.emplace(key, Entry{});
}

std::vector<CVxLinkFinder::Candidate> CVxLinkFinder::CollectCandidates(PDPageText text)
{
    std::vector<Candidate> found;
    std::optional<Candidate> pending;
    // Ends the open candidate at lastWord, and does nothing when none is open, so callers needn't
    // check.
    const auto close = [&](ASInt32 lastWord) {
        if (!pending) return;
        pending->lastWord = lastWord;
        found.push_back(*pending);
        pending.reset();
    };
    // Counts words through the whole page, not per line. AddCandidate turns it back into a line
    // and a place in it.
    ASInt32 index = 0;
    const ASInt32 lines = VX_ENTRY(gPageContentHFT, PageContent_GetLineCount)(text);
    for (ASInt32 l = 0; l < lines; ++l) {
        const PDTextLine line = VX_ENTRY(gPageContentHFT, PageContent_GetLine)(text, l);
        const ASInt32 count = VX_ENTRY(gPageContentHFT, PageContent_GetLineWordCount)(line);
        std::optional<ASDoubleQuad> previous;
        for (ASInt32 w = 0; w < count; ++w, ++index) {
            const PDWord word = VX_ENTRY(gPageContentHFT, PageContent_GetLineWord)(line, w);
            const ASDoubleQuad quad = WordQuad(word, 0, -1);
            // A gap before this word ends the candidate at the word before.
            if (!(previous && AreWordsAdjacent(*previous, quad))) close(index - 1);
            previous = quad;
            const auto runs = SplitWordAtSeparators(word);
            // A word made only of separators or opening marks also cuts the address.
            if (runs.empty()) close(index - 1);
            for (const auto& [firstChar, lastChar] : runs) {
                // A run that starts later than character 0 has a separator or opening mark before
                // it, so it can't continue the previous word.
                if (pending && firstChar != 0) close(index - 1);
                if (!pending) pending = Candidate{index, index, firstChar, -1};
                if (lastChar >= 0) {
                    pending->lastChar = lastChar;
                    close(index);
                }
            }
        }
        // Addresses don't continue on the next line, so a candidate lies within one line. index is
        // already past the line's last word here.
        close(index - 1);
    }
    return found;
}

void CVxLinkFinder::AddCandidate(PDPageText text, const Candidate& candidate, std::uint64_t key, PageMap& map)
{
    ASInt32 lineStart = 0;
    const ASInt32 lines = VX_ENTRY(gPageContentHFT, PageContent_GetLineCount)(text);
    for (ASInt32 l = 0; l < lines; ++l) {
        const PDTextLine line = VX_ENTRY(gPageContentHFT, PageContent_GetLine)(text, l);
        const ASInt32 count = VX_ENTRY(gPageContentHFT, PageContent_GetLineWordCount)(line);
        // Skips whole lines until the one that holds the first word, with lineStart as the
        // page-wide number of the line's first word.
        if (candidate.firstWord >= lineStart + count) {
            lineStart += count;
            continue;
        }
        Entry entry;
        for (ASInt32 g = candidate.firstWord; g <= candidate.lastWord && g < lineStart + count; ++g) {
            const PDWord word = VX_ENTRY(gPageContentHFT, PageContent_GetLineWord)(line, g - lineStart);
            // Only the outer words are cut. Those between them count from character 0 to the end.
            const ASInt32 first = g == candidate.firstWord ? candidate.firstChar : 0;
            const ASInt32 last = g == candidate.lastWord ? candidate.lastChar : -1;
            // The first call has no buffer and only asks for the length. The second fills a buffer
            // with room for the terminator, which is then cut off.
            const ASInt32 length = VX_ENTRY(gPageContentHFT, PageContent_GetWordText)(word, first, last, nullptr, 0);
            if (length <= 0) continue;
            std::wstring piece(static_cast<size_t>(length) + 1, L'\0');
            VX_ENTRY(gPageContentHFT, PageContent_GetWordText)(word, first, last, piece.data(), length + 1);
            piece.resize(static_cast<size_t>(length));
            entry.text += piece;
            // lastChar is the last character itself, whereas WordQuad wants the one after it.
            entry.quads.push_back(WordQuad(word, first, last < 0 ? -1 : last + 1));
        }
        entry.text = LinkOf(entry.text);
        if (!entry.text.empty()) map.emplace(key, std::move(entry));
        return;
    }
}

void CVxLinkFinder::OnPageContentsDidChange(PDPage page, ASBool, void* clientData)
{
    QZ_LOG_AND_GO_ON(kSource, "PDPageContentsDidChange", [&] {
        auto* finder = static_cast<CVxLinkFinder*>(clientData);
        const AVDoc doc = VX_ENTRY(gZevaDoriHFT, AVDocFromPDDoc_Internal)(VX_ENTRY(gPDModelHFT, PDModel_PageGetDoc)(page));
        if (!doc) return;
        // Erasing by key drops the page's links and its empty marker alike, so the next query
        // finds no entry and scans anew.
        finder->m_documents[doc].erase(VX_ENTRY(gPDModelHFT, PDModel_PageGetCosObj)(page).id);
    });
}
