#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/DocHandle.h"
#include "content/FoldedWords.h"
#include "content/PageWords.h"
#include "tables/PDModelTable.h"

namespace vx::core {

class TextSelection;

// A search over the words of a range of pages that goes on from its last match, forwards or
// backwards. The text's words are matched one by one, so words that follow each other (across
// lines too) are found as if one space parted them; both sides are compared folded alike
// (FoldedWords), so an accent written apart from its letter matches the one typed with it, and
// without case "ß" matches "ss". After the last match in a direction the next step starts again
// from that direction's first page.
class TextSearch : public DocHandle<TextSearch> {
public:
    TextSearch(PdDocument& doc, int firstPage, int lastPage, const std::wstring& text, ASInt32 options);

    PDTextSearch Handle() { return reinterpret_cast<PDTextSearch>(this); }

    struct Step {
        ProgressMonitorProcs* monitor;
        void* monitorData;
        PDCancelProc cancel;
        void* cancelData;
    };
    // The next match as a new selection, or null when there is none or the search was cancelled.
    TextSelection* Find(bool forward, const Step& step);

private:
    struct Match {
        int firstWord, firstChar, lastWord, endChar;
    };
    // The matches on that page, worked out again only when another page is searched or the
    // page's text may have changed since.
    const std::vector<Match>& MatchesOn(int page);
    // Matches starting at that word of the page read last.
    bool MatchFrom(int word, std::vector<Match>& out) const;
    bool After(int page, const Match& m) const;
    bool Before(int page, const Match& m) const;

    int m_firstPage;
    int m_lastPage;
    std::vector<std::wstring> m_words;
    std::wstring m_longest;
    ASInt32 m_options;
    bool m_hasLast = false;
    int m_lastPageFound = 0;
    Match m_last{};
    bool CaseSensitive() const { return (m_options & kPDSearchCaseSensitive) != 0; }

    // The page read last, its letters folded as the search compares them, and its matches.
    PageWords m_page;
    FoldedWords m_folded;
    struct PageMatches {
        int page = -1;
        unsigned long edition = 0;
        std::uint64_t textChanges = 0;
        std::vector<Match> matches;
    } m_pageMatches;
};

}  // namespace vx::core
