/*
 * Keeps page texts by page object number and builds them when they are first needed, lack wanted
 * objects or have gone stale. Texts that are held stay put, because pointers to them are outside;
 * the others, the moments, go stale with the document's edition and are trimmed by last use.
 * Forget sets a held text aside in m_replaced, where it lives on until LetGo takes its last
 * holder. WithPage takes the document's lock for the index-based calls; Get takes none, so its
 * caller must have it.
 */
#include "PageTextCache.h"

#include <algorithm>
#include <mutex>

#include "content/PageTextBuilder.h"
#include "document/PdDocument.h"
#include "document/PdPage.h"

namespace vx::core {

PageTextCache& PageTextCache::Of(PdDocument& doc)
{
    std::lock_guard lock(doc.Mutex());
    std::unique_ptr<PageContentsCache>& cache = doc.TextCache();
    if (!cache) cache = std::make_unique<PageTextCache>(doc);
    return static_cast<PageTextCache&>(*cache);
}

PageText& PageTextCache::Get(PdPage& page)
{
    Entry& entry = Read(page, true);
    // From here the entry is held for this page, which keeps it from being trimmed or going stale
    // until LetGo.
    entry.holders.insert(&page);
    return *entry.text;
}

PageTextCache::Entry& PageTextCache::Read(PdPage& page, bool withObjects)
{
    const int key = pdf_to_num(page.Document().Context(), page.Object());
    Entry& entry = m_texts[key];
    // A text with objects also serves a request without them, but not the reverse.
    if (!entry.text || (withObjects && !entry.withObjects) || IsStale(entry)) {
        // A text of the moment read without objects is read again whole; nothing outside holds it.
        try {
            entry.text = PageTextBuilder::Build(page, withObjects);
        } catch (...) {
            // The lookup above may have just made this entry, and one without a text must not stay
            // for WordsOfPage to find. An older text survives a failed build, since it is replaced
            // only after Build returns.
            if (!entry.text) m_texts.erase(key);
            throw;
        }
        entry.withObjects = withObjects;
        entry.bytes = entry.text->Bytes();
        entry.edition = m_owner.Edition();
    }
    entry.lastUse = ++m_uses;
    return entry;
}

void PageTextCache::TrimMoments()
{
    std::vector<std::map<int, Entry>::iterator> moments;
    size_t bytes = 0;
    for (auto it = m_texts.begin(); it != m_texts.end(); ++it)
        if (!IsHeld(it->second)) {
            moments.push_back(it);
            bytes += it->second.bytes;
        }
    // Trimming needs both limits passed: a few large texts may stay over the budget.
    if (bytes <= kMomentBudget || moments.size() <= kMomentMinimum) return;
    std::sort(moments.begin(), moments.end(), [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
    // Oldest first, and the newest kMomentMinimum are spared: were that 4, only the first 2 of 6
    // moments could go. Erasing from a std::map leaves the other stored iterators valid.
    for (size_t i = 0; i + kMomentMinimum < moments.size() && bytes > kMomentBudget; ++i) {
        bytes -= moments[i]->second.bytes;
        m_texts.erase(moments[i]);
    }
}

void PageTextCache::Forget(int pageObject)
{
    ++m_forgotten;
    auto found = m_texts.find(pageObject);
    if (found == m_texts.end()) return;
    Entry& entry = found->second;
    // Moving the unique_ptr leaves the PageText at its address, so handles given out still work.
    if (IsHeld(entry)) m_replaced.push_back({std::move(entry.text), entry.kept, std::move(entry.holders)});
    m_texts.erase(found);
}

void PageTextCache::LetGo(const PdPage& page)
{
    // Only entries this page held are touched, and they go once nothing else holds them; the erase
    // hands back the next iterator to go on from.
    for (auto it = m_texts.begin(); it != m_texts.end();)
        if (it->second.holders.erase(&page) && !IsHeld(it->second))
            it = m_texts.erase(it);
        else
            ++it;
    std::erase_if(m_replaced, [&](Replaced& old) { return old.holders.erase(&page) && old.holders.empty() && !old.kept; });
}

// The page acquired for the use and released after it, whatever the use throws.
template <class Use>
void PageTextCache::WithPage(int index, Use use)
{
    // Declared before the page is acquired, so the lock is still held while the page is released,
    // also when the use throws.
    std::lock_guard lock(m_owner.Mutex());
    PdPage& page = m_owner.AcquirePage(index);
    try {
        use(page);
    } catch (...) {
        page.Release();
        throw;
    }
    page.Release();
}

PageText& PageTextCache::OfPage(int index, bool kept)
{
    PageText* text = nullptr;
    WithPage(index, [&](PdPage& page) {
        Entry& entry = Read(page, kept);
        // Or-ed in, so a later call without `kept` does not undo an earlier one with it.
        entry.kept |= kept;
        text = entry.text.get();
        // The entry just read has the newest lastUse, so it is the last that trimming would reach.
        // The reference returned for such a text lasts only until it is trimmed or rebuilt.
        if (!IsHeld(entry)) TrimMoments();
    });
    return *text;
}

void PageTextCache::WithHeldText(int index, const std::function<void(PageText&)>& use)
{
    WithPage(index, [&](PdPage& page) { use(Get(page)); });
}

void PageTextCache::WordsOfPage(int index, PageWords& words, const PageTextBuilder::WantText& sift)
{
    WithPage(index, [&](PdPage& page) {
        const int key = pdf_to_num(page.Document().Context(), page.Object());
        auto found = m_texts.find(key);
        if (found == m_texts.end() || IsStale(found->second)) {
            // When the sift does not ask for the full text, nothing is cached and only the words
            // come back.
            if (std::unique_ptr<PageText> text = PageTextBuilder::ReadWords(page, words, sift)) KeepMoment(key, std::move(text));
            return;
        }
        found->second.lastUse = ++m_uses;
        found->second.text->Words(words);
        // The answer is ignored here because the full text is already cached.
        if (sift) sift(words);
    });
}

void PageTextCache::KeepMoment(int key, std::unique_ptr<PageText> text)
{
    // This may overwrite a stale entry but not a held one, since IsStale is false for held
    // entries.
    Entry& entry = m_texts[key];
    // Measured before the move, which leaves `text` null.
    entry.bytes = text->Bytes();
    entry.text = std::move(text);
    entry.withObjects = false;
    entry.lastUse = ++m_uses;
    entry.edition = m_owner.Edition();
    TrimMoments();
}

// A held text is not stale even after an edit, as rebuilding it would free what outside pointers
// refer to.
bool PageTextCache::IsStale(const Entry& entry) const { return !IsHeld(entry) && entry.edition != m_owner.Edition(); }

}  // namespace vx::core
