// Web and e-mail addresses written as plain text on a page: found from the page's words (words
// touching on one baseline join, spaces and commas cut, an opening bracket or quote before an
// address left out), kept per document and page until the
// page's contents change or the document closes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "VxTypes.h"
#include "tables/PDContentTypes.h"
#include "tables/ViewerRecords.h"

class CVxAVPageView;

class CVxLinkFinder {
public:
    enum LinkKind { kNoLink = 0, kWebLink = 1, kMailLink = 2 };

    // Registers for the core's page-content changes.
    CVxLinkFinder();
    ~CVxLinkFinder();
    CVxLinkFinder(const CVxLinkFinder&) = delete;
    CVxLinkFinder& operator=(const CVxLinkFinder&) = delete;

    // Whether an address covers the device point of the view's working page; its text goes to
    // url when given.
    bool GetLinkAtPoint(CVxAVPageView& view, ASInt32 x, ASInt32 y, std::wstring* url);
    void RemoveDocument(AVDoc doc);

    // A web link begins with "www.", "http://" or "https://"; a mail link has text before its
    // first "@" and a "." after at least one character, followed by two more. Only printable
    // ASCII is ever a link.
    static LinkKind ClassifyLinkText(const std::wstring& text);
    // The address a candidate text stands for ("mailto:" before a mail address; a bracket or
    // quote closing around it dropped with what follows, a closing mark after it dropped unless it
    // holds a query or closes a bracket of its own); empty when it is no link.
    static std::wstring LinkOf(const std::wstring& text);

private:
    struct Entry {
        std::wstring text;
        std::vector<ASDoubleQuad> quads;
    };
    // Entries by the page's object identity; a page scanned without links has one empty entry.
    using PageMap = std::multimap<std::uint64_t, Entry>;
    struct Candidate {
        ASInt32 firstWord;
        ASInt32 lastWord;
        ASInt32 firstChar;
        ASInt32 lastChar;
    };

    void AddLinkData(PDPage page, std::uint64_t key, PageMap& map);
    static std::vector<Candidate> CollectCandidates(PDPageText text);
    static void AddCandidate(PDPageText text, const Candidate& candidate, std::uint64_t key, PageMap& map);
    static void OnPageContentsDidChange(PDPage page, ASBool flag, void* clientData);

    std::map<AVDoc, PageMap> m_documents;
};
