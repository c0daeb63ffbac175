// Pages rendered by a page view, kept for reuse: each holds a whole page's content alone
// (nothing drawn on top of it) at one size and rotation, for one state of the document. Each render has
// memory of its own that goes back to the system when the render goes; the least recently used
// renders go first once the kept bytes pass the budget (those the view can do without before any
// other when it makes room for a new one), and the view drops those it no longer shows: of pages
// it moved away from, or at a size it no longer draws (KeepOnly).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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

    // A kept render leaves room for this many of its size: one on each side of it.
    static constexpr int kRendersOfAKeptSize = 3;

    explicit PageRenderCache(std::size_t budget) : m_budget(budget) {}
    ~PageRenderCache()
    {
        Clear();
        DropSpare();
    }
    PageRenderCache(const PageRenderCache&) = delete;
    PageRenderCache& operator=(const PageRenderCache&) = delete;

    // An image of the size in memory of its own, nothing drawn in it yet (what is drawn is
    // whitened first: Whiten); null when there is no memory for it.
    static cairo_surface_t* NewImage(const wxSize& size);
    // NewImage, or the last render that left the cache when it has the size: scrolling drops a
    // page and renders the next one of the same size, and the memory is drawn over in place
    // rather than given back to the system and taken again. Renders not wanted leave first, least
    // recently used first, while the new one would pass the budget.
    cairo_surface_t* ImageOfSize(const wxSize& size, const std::function<bool(const Key&)>& wanted);
    // Opaque white over the part of the image: a page not drawn yet.
    static void Whiten(cairo_surface_t* image, const wxRect& part);
    static std::size_t BytesOf(const wxSize& size);
    // The budget for screens of that width: three renders of a portrait page (1 by the square root
    // of 2) as wide as the screen, so that a page fit to the width of a window that fills the
    // screen is kept with one page on each side of it (see Keeps).
    static std::size_t ScreenBudget(int screenWidth);
    // ScreenBudget of the widest screen attached; 0 when there is none.
    static std::size_t DisplaysBudget();

    std::size_t Budget() const { return m_budget; }
    // Renders beyond the new budget go at once.
    void SetBudget(std::size_t budget);
    std::size_t BytesInUse() const { return m_bytes; }
    // A render of this size may be kept: it leaves room for a page of its size on each side.
    bool Keeps(const wxSize& size) const;

    // A render of the key is kept.
    bool Has(const Key& key) const;
    // Null when not kept; a render found becomes the most recently used.
    cairo_surface_t* Find(const Key& key);
    // Keeps the image (the cache owns it from now on).
    void Insert(const Key& key, cairo_surface_t* image);
    // The page's content changed.
    void DropPage(ASInt32 page);
    // Renders whose key is not wanted go: the view moved away from their pages, or draws them at
    // another size. Renders begun meanwhile stay valid.
    void KeepOnly(const std::function<bool(const Key&)>& wanted);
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

    std::list<Entry>::iterator Lookup(const Key& key);
    std::list<Entry>::const_iterator Lookup(const Key& key) const;
    // Out of the cache without destroying the image.
    cairo_surface_t* Release(std::list<Entry>::iterator entry);
    void Remove(std::list<Entry>::iterator entry);
    // Kept for ImageOfSize while it fits in the budget beside the renders.
    void KeepSpare(cairo_surface_t* image);
    void DropSpare();
    void RemoveIf(const std::function<bool(const Key&)>& gone);
    void MakeRoom(std::size_t bytes, const std::function<bool(const Key&)>& wanted);
    void EvictOverBudget();

    std::size_t m_budget;
    std::size_t m_bytes = 0;
    // Most recently used first.
    std::list<Entry> m_entries;
    cairo_surface_t* m_spare = nullptr;
    std::uint64_t m_changes = 0;
    std::uint64_t m_generation = 0;
};
