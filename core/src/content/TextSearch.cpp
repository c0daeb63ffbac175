#include "TextSearch.h"

#include <algorithm>
#include <mutex>
#include <sstream>
#include <tuple>

#include "content/PageTextCache.h"
#include "content/TextSelection.h"

namespace vx::core {

namespace {
auto Key(int page, int word, int character) { return std::make_tuple(page, word, character); }

// The caller's monitor, each of whose procedures may be absent.
class Progress {
public:
    Progress(ProgressMonitorProcs* procs, void* data, int pages) : m_procs(procs), m_data(data)
    {
        if (m_procs && m_procs->beginOperation) m_procs->beginOperation(m_data);
        if (m_procs && m_procs->setDuration) m_procs->setDuration(pages, m_data);
    }
    ~Progress()
    {
        if (m_procs && m_procs->endOperation) m_procs->endOperation(m_data);
    }
    void At(int done)
    {
        if (m_procs && m_procs->setCurrValue) m_procs->setCurrValue(done, m_data);
    }

private:
    ProgressMonitorProcs* m_procs;
    void* m_data;
};
}  // namespace

TextSearch::TextSearch(PdDocument& doc, int firstPage, int lastPage, const std::wstring& text, ASInt32 options)
    : DocHandle(doc), m_firstPage(firstPage), m_lastPage(lastPage), m_options(options)
{
    std::wistringstream words(text);
    for (std::wstring word; words >> word;) m_words.push_back(FoldedWords::Fold(word, CaseSensitive()));
    if (m_words.empty() || firstPage < 0 || lastPage < firstPage || lastPage >= doc.PageCount())
        CoreErrors::Raise(kVxErrBadParameter);
    m_longest = *std::max_element(m_words.begin(), m_words.end(),
                                  [](const std::wstring& a, const std::wstring& b) { return a.size() < b.size(); });
}

// The first search word ends the text's word (or is it, for whole words), the middle ones are
// whole words and the last one begins its word. One search word may occur several times in one.
bool TextSearch::MatchFrom(int word, std::vector<Match>& out) const
{
    const bool whole = m_options & kPDSearchWholeWords;
    const int count = int(m_words.size());
    if (word + count > m_folded.WordCount()) return false;
    auto wordAt = [&](int w) { return m_folded.Word(w); };
    const std::wstring_view first = wordAt(word);
    if (count == 1) {
        const std::wstring& sought = m_words[0];
        for (size_t at = first.find(sought); at != std::wstring_view::npos; at = first.find(sought, at + 1)) {
            if (whole && sought.size() != first.size()) continue;
            const int start = m_folded.PageOffset(word, int(at));
            // Both halves of a folded "ß" start at the one character.
            if (!out.empty() && out.back().firstWord == word && out.back().firstChar == start) continue;
            out.push_back(Match{word, start, word, m_folded.PageEnd(word, int(at + sought.size()))});
        }
        return true;
    }
    const std::wstring& head = m_words.front();
    if (whole ? first != head : !first.ends_with(head)) return false;
    for (int i = 1; i + 1 < count; ++i)
        if (wordAt(word + i) != m_words[i]) return false;
    const int lastWord = word + count - 1;
    const std::wstring_view last = wordAt(lastWord);
    const std::wstring& tail = m_words.back();
    if (whole ? last != tail : !last.starts_with(tail)) return false;
    out.push_back(Match{word, m_folded.PageOffset(word, int(first.size() - head.size())), lastWord,
                        m_folded.PageEnd(lastWord, int(tail.size()))});
    return true;
}

const std::vector<TextSearch::Match>& TextSearch::MatchesOn(int page)
{
    std::lock_guard lock(m_doc.Mutex());
    PageTextCache& texts = PageTextCache::Of(m_doc);
    PageMatches& kept = m_pageMatches;
    if (kept.page == page && kept.edition == m_doc.Edition() && kept.textChanges == texts.Changes()) return kept.matches;
    kept.page = -1;  // until the page is read whole
    kept.matches.clear();
    // Each search word lies somewhere in the page's characters: one pass over them rules out
    // most pages. A page that may hold a match keeps its text for the match's selection.
    bool mayMatch = false;
    texts.WordsOfPage(page, m_page, [&](PageWords& words) {
        m_folded.Read(words, CaseSensitive());
        return mayMatch = std::wstring_view(m_folded.Codes()).find(m_longest) != std::wstring_view::npos;
    });
    if (mayMatch)
        for (int w = 0; w < m_folded.WordCount(); ++w) MatchFrom(w, kept.matches);
    kept.page = page;
    kept.edition = m_doc.Edition();
    kept.textChanges = texts.Changes();
    return kept.matches;
}

bool TextSearch::After(int page, const Match& m) const
{
    return !m_hasLast || Key(page, m.firstWord, m.firstChar) > Key(m_lastPageFound, m_last.firstWord, m_last.firstChar);
}

bool TextSearch::Before(int page, const Match& m) const
{
    return !m_hasLast || Key(page, m.firstWord, m.firstChar) < Key(m_lastPageFound, m_last.firstWord, m_last.firstChar);
}

TextSelection* TextSearch::Find(bool forward, const Step& step)
{
    int from = m_hasLast ? m_lastPageFound : (forward ? m_firstPage : m_lastPage);
    int pages = forward ? m_lastPage - from + 1 : from - m_firstPage + 1;
    Progress progress(step.monitor, step.monitorData, pages);
    for (int done = 0; done < pages; ++done) {
        if (step.cancel && step.cancel(step.cancelData)) return nullptr;
        progress.At(done);
        int page = forward ? from + done : from - done;
        const std::vector<Match>& matches = MatchesOn(page);
        // The matches lie in reading order: those after the last match follow those before it.
        const auto split = std::partition_point(matches.begin(), matches.end(), [&](const Match& m) {
            return forward ? !After(page, m) : Before(page, m);
        });
        if (forward ? split == matches.end() : split == matches.begin()) continue;
        const Match& m = forward ? *split : *std::prev(split);
        m_hasLast = true;
        m_lastPageFound = page;
        m_last = m;
        auto* found = new TextSelection(m_doc, page);
        found->SetRanges({PDTextRange{m.firstWord, m.lastWord, m.firstChar, m.endChar, page}});
        return found;
    }
    m_hasLast = false;
    return nullptr;
}

}  // namespace vx::core
