// Whole pages rendered by a page view, kept for reuse: each holds a page's content alone (nothing
// drawn on top of it) at one size and rotation, for one state of the document. Each render has
// memory of its own that goes back to the system when the render goes; the least recently used
// renders go first once the kept bytes pass the budget.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>

#include <cairo.h>
#include <wx/gdicmn.h>

#include "VxTypes.h"

class PageRenderCache {
public:
    struct Key {
        ASInt32 page = -1;
        // The page's size in device pixels: it follows the zoom.
        wxSize size;
        ASInt16 rotation = 0;
        std::uint64_t generation = 0;
        bool operator==(const Key&) const = default;
    };

    explicit PageRenderCache(std::size_t budget) : m_budget(budget) {}
    ~PageRenderCache() { Clear(); }
    PageRenderCache(const PageRenderCache&) = delete;
    PageRenderCache& operator=(const PageRenderCache&) = delete;

    // A white image of the size in memory of its own; null when there is no memory for it.
    static cairo_surface_t* NewImage(const wxSize& size);
    static std::size_t BytesOf(const wxSize& size);

    std::size_t Budget() const { return m_budget; }
    // Renders beyond the new budget go at once.
    void SetBudget(std::size_t budget);
    std::size_t BytesInUse() const { return m_bytes; }
    // A render of this size may be kept: it leaves room for the pages around it.
    bool Keeps(const wxSize& size) const;

    bool Has(const Key& key) const;
    // Null when not kept; a render found becomes the most recently used.
    cairo_surface_t* Find(const Key& key);
    // Keeps the image (the cache owns it from now on).
    void Insert(const Key& key, cairo_surface_t* image);
    // The page's content changed.
    void DropPage(ASInt32 page);
    // Every page changed, or the pages moved: keys made before no longer match.
    void Clear();

    // Grows with every drop: a render begun at another value shows an older state.
    std::uint64_t Changes() const { return m_changes; }
    std::uint64_t Generation() const { return m_generation; }

private:
    struct Entry {
        Key key;
        cairo_surface_t* image;
        std::size_t bytes;
    };

    void Remove(std::list<Entry>::iterator entry);
    void EvictOverBudget();

    std::size_t m_budget;
    std::size_t m_bytes = 0;
    // Most recently used first.
    std::list<Entry> m_entries;
    std::uint64_t m_changes = 0;
    std::uint64_t m_generation = 0;
};
