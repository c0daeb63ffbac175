#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "content/PageText.h"
#include "content/PageTextBuilder.h"
#include "content/PageWords.h"
#include "document/PageContentsCache.h"

namespace vx::core {

class PdDocument;
class PdPage;

// The text of a document's pages, by page object, read on first use. A text that leaves the core
// through the table is held for the acquired page it was asked for: it stays until that page's
// last acquisition ends (a caller walks it while it holds the page), so pages passed over once
// (a pointer moved over every page of a long document) leave nothing behind. One an image
// selection points into is kept until the page's contents change. A text replaced by a change
// stays readable as long as it was: until its pages go, or for an image selection until the
// document goes, so a caller still walking it is not left with freed lines. Texts the core reads
// for the moment (search, selection) are kept within a budget of bytes, the least recently used
// going first, so that a search through a long document holds a few pages, not all of them, and
// only while the document stays as it was; those read only for their words skip the page's
// objects. Used under the document's lock.
class PageTextCache : public PageContentsCache {
public:
    static constexpr size_t kMomentBudget = 16u << 20;
    // Texts of the moment kept whatever the budget: a caller may hold a few while reading another.
    static constexpr size_t kMomentMinimum = 4;

    // The document's own, made on first use.
    static PageTextCache& Of(PdDocument& doc);

    explicit PageTextCache(PdDocument& owner) : m_owner(owner) {}

    // Held for the page until its last acquisition ends, or until its contents change.
    PageText& Get(PdPage& page);
    // The text of the page with that number, valid until the next call that reads another
    // page's text; acquired for the moment. Its objects are read only when kept is true, and
    // such a text is then kept until the page's contents change.
    PageText& OfPage(int index, bool kept = false);
    // The text of the page with that number, with its objects, for `use`: held for the page's
    // acquisitions open now, it goes when the last of them ends (at once when none was open).
    void WithHeldText(int index, const std::function<void(PageText&)>& use);
    // The words of the page with that number, as search compares them: from its text when one is
    // held, else read without positions into the caller's arrays. `sift` sees them once they are
    // there (and may change them, as search folds their letters); when it returns true the page's
    // text, if none is held, is kept from the same reading as a text of the moment, ready for a
    // selection on the page.
    void WordsOfPage(int index, PageWords& words, const PageTextBuilder::WantText& sift = {});
    void Forget(int pageObject) override;
    void LetGo(const PdPage& page) override;
    // Counts the pages forgotten: what is worked out from a page's text holds while it stays.
    std::uint64_t Changes() const { return m_forgotten; }

private:
    using Holders = std::set<const PdPage*>;
    struct Entry {
        std::unique_ptr<PageText> text;
        bool kept = false;
        Holders holders;
        bool withObjects = false;
        size_t bytes = 0;
        std::uint64_t lastUse = 0;
        unsigned long edition = 0;
    };
    struct Replaced {
        std::unique_ptr<PageText> text;
        bool kept = false;
        Holders holders;
    };
    static bool IsHeld(const Entry& entry) { return entry.kept || !entry.holders.empty(); }
    // A text of the moment is read again once the document changed: nothing outside holds it.
    bool IsStale(const Entry& entry) const;
    Entry& Read(PdPage& page, bool withObjects);
    void KeepMoment(int key, std::unique_ptr<PageText> text);
    void TrimMoments();
    template <class Use>
    void WithPage(int index, Use use);

    PdDocument& m_owner;
    std::map<int, Entry> m_texts;
    std::vector<Replaced> m_replaced;
    std::uint64_t m_uses = 0;
    std::uint64_t m_forgotten = 0;
};

}  // namespace vx::core
