/*
 * Keeps finished page images in a list ordered by last use, under a byte budget, and supplies the
 * pixel memory for new ones. A caller takes an image from ImageOfSize, whitens and draws it, then
 * hands it over with Insert; Find returns it later and moves it to the front. Images leaving the
 * list pass through Remove to KeepSpare, which holds at most one for the next ImageOfSize. m_bytes
 * counts the listed renders alone, so the spare's size is added wherever it is weighed against the
 * budget.
 */
#include "PageRenderCache.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wx/display.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// A page's render is several megabytes: mapped on its own, its memory returns to the system
// when it is freed, instead of staying in the heap.
struct MappedPixels {
    // munmap needs the length as well as the address, so both travel with the surface as its user
    // data.
    void* data;
    std::size_t bytes;
};

// Cairo tells user data apart by the key's address; its content plays no part.
const cairo_user_data_key_t kMappedPixelsKey{};

// Cairo does not own pixels passed to cairo_image_surface_create_for_data, so this runs as the
// user data's destructor when the last reference to the surface goes.
void Unmap(void* pixels)
{
    auto* mapped = static_cast<MappedPixels*>(pixels);
    munmap(mapped->data, mapped->bytes);
    delete mapped;
}

// Memory first touched row by row costs a fault for every page of it; asked for at once, the
// system maps the rows in one go. Kernels without the request fault as before.
void PopulateRows(unsigned char* rows, std::size_t bytes)
{
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // madvise takes only a page-aligned start, so it is rounded down: with 4096-byte pages,
    // address 10000 becomes 8192. The few bytes before the rows keep their content.
    const auto begin = reinterpret_cast<std::uintptr_t>(rows) & ~(pageSize - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(rows) + bytes;
    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
}

wxSize SizeOf(cairo_surface_t* image)
{
    return {cairo_image_surface_get_width(image), cairo_image_surface_get_height(image)};
}

}  // namespace

std::size_t PageRenderCache::BytesOf(const wxSize& size)
{
    // An empty size counts as 0 bytes, which NewImage answers with null and Keeps with false.
    if (size.x <= 0 || size.y <= 0) return 0;
    return static_cast<std::size_t>(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, size.x)) * size.y;
}

std::size_t PageRenderCache::ScreenBudget(int screenWidth)
{
    // For a width of 1920 the height is 2716 (2715.3 rounded up), a render takes 7680 * 2716 =
    // 20,858,880 bytes, and the budget is three times that.
    return kRendersOfAKeptSize * BytesOf(wxSize(screenWidth, static_cast<int>(std::ceil(screenWidth * M_SQRT2))));
}

std::size_t PageRenderCache::DisplaysBudget()
{
    int widest = 0;
    for (unsigned index = 0; index < wxDisplay::GetCount(); ++index)
        widest = std::max(widest, wxDisplay(index).GetGeometry().width);
    return ScreenBudget(widest);
}

cairo_surface_t* PageRenderCache::NewImage(const wxSize& size)
{
    const std::size_t bytes = BytesOf(size);
    if (bytes == 0) return nullptr;
    // Taken from the system only where it is whitened: a first picture shows part of a page.
    void* data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED) return nullptr;
    cairo_surface_t* image = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(data), CAIRO_FORMAT_ARGB32, size.x, size.y,
        cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, size.x));
    auto* mapped = new MappedPixels{data, bytes};
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(image, &kMappedPixelsKey, mapped, &Unmap) != CAIRO_STATUS_SUCCESS) {
        // The unmapping callback is not attached on this path, so the pixels are freed by hand,
        // after the surface that points to them.
        cairo_surface_destroy(image);
        Unmap(mapped);
        return nullptr;
    }
    return image;
}

cairo_surface_t* PageRenderCache::ImageOfSize(const wxSize& size, const std::function<bool(const Key&)>& wanted)
{
    // Making room comes first because a render it removes may become the spare that is taken just
    // below.
    MakeRoom(BytesOf(size), wanted);
    if (m_spare && SizeOf(m_spare) != size) DropSpare();
    if (!m_spare) return NewImage(size);
    // The caller now owns the image, which still shows its former page until it is whitened.
    return std::exchange(m_spare, nullptr);
}

void PageRenderCache::Whiten(cairo_surface_t* image, const wxRect& part)
{
    const wxRect area = part.Intersect(wxRect(SizeOf(image)));
    if (area.IsEmpty()) return;
    // Cairo requires a flush before its pixels are written directly, and the dirty mark afterwards
    // so that it sees the change.
    cairo_surface_flush(image);
    const int stride = cairo_image_surface_get_stride(image);
    unsigned char* rows = cairo_image_surface_get_data(image) + std::ptrdiff_t(area.y) * stride;
    PopulateRows(rows, std::size_t(area.height) * stride);
    // A pixel takes 4 bytes, and 0xFF in all of them is opaque white.
    for (int row = 0; row < area.height; ++row)
        std::memset(rows + std::ptrdiff_t(row) * stride + std::ptrdiff_t(area.x) * 4, 0xFF, std::size_t(area.width) * 4);
    cairo_surface_mark_dirty_rectangle(image, area.x, area.y, area.width, area.height);
}

void PageRenderCache::KeepSpare(cairo_surface_t* image)
{
    // Takes over the cache's reference to the image. The image must already be out of m_bytes, as
    // Release leaves it, or it would be counted twice below.
    DropSpare();
    // Only an image nobody else holds may be drawn over.
    if (cairo_surface_get_reference_count(image) == 1 && m_bytes + BytesOf(SizeOf(image)) <= m_budget)
        m_spare = image;
    else
        cairo_surface_destroy(image);
}

void PageRenderCache::DropSpare()
{
    if (m_spare) cairo_surface_destroy(std::exchange(m_spare, nullptr));
}

bool PageRenderCache::Keeps(const wxSize& size) const
{
    const std::size_t bytes = BytesOf(size);
    // With a budget of 60 MB, a render of up to 20 MB is kept.
    return bytes > 0 && bytes <= m_budget / kRendersOfAKeptSize;
}

void PageRenderCache::SetBudget(std::size_t budget)
{
    m_budget = budget;
    EvictOverBudget();
}

std::list<PageRenderCache::Entry>::iterator PageRenderCache::Lookup(const Key& key)
{
    return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) { return entry.key == key; });
}

std::list<PageRenderCache::Entry>::const_iterator PageRenderCache::Lookup(const Key& key) const
{
    return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) { return entry.key == key; });
}

bool PageRenderCache::Has(const Key& key) const { return Lookup(key) != m_entries.end(); }

cairo_surface_t* PageRenderCache::Find(const Key& key)
{
    const auto entry = Lookup(key);
    if (entry == m_entries.end()) return nullptr;
    // Splicing relinks the node without copying it, so the iterator stays valid for the return. No
    // reference is added: a caller that needs the image after it leaves the cache must hold its
    // own.
    m_entries.splice(m_entries.begin(), m_entries, entry);
    return entry->image;
}

void PageRenderCache::Insert(const Key& key, cairo_surface_t* image)
{
    // Removing the old render first keeps each key in the list once and its bytes counted once.
    if (const auto entry = Lookup(key); entry != m_entries.end()) Remove(entry);
    // The size comes from the key, so it must be the image's real size for the accounting to hold.
    const std::size_t bytes = BytesOf(key.size);
    m_entries.push_front({key, image, bytes});
    m_bytes += bytes;
    // The new render is at the front and goes last, but one larger than the whole budget is
    // evicted at once; Keeps tells this beforehand.
    EvictOverBudget();
}

void PageRenderCache::DropPage(ASInt32 page)
{
    // Counted even when no render of the page is kept, as one may be under way.
    ++m_changes;
    RemoveIf([page](const Key& key) { return key.page == page; });
}

void PageRenderCache::KeepOnly(const std::function<bool(const Key&)>& wanted)
{
    RemoveIf([&](const Key& key) { return !wanted(key); });
}

void PageRenderCache::RemoveIf(const std::function<bool(const Key&)>& gone)
{
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        // Taken before the removal, which invalidates the iterator to the erased entry.
        auto next = std::next(entry);
        if (gone(entry->key)) Remove(entry);
        entry = next;
    }
}

void PageRenderCache::MakeRoom(std::size_t bytes, const std::function<bool(const Key&)>& wanted)
{
    // Walks from the least recently used end and skips wanted renders, so it can finish still over
    // the budget. With a budget of 60, 50 in use and 20 needed, dropping one unwanted render of 10
    // is enough.
    for (auto entry = m_entries.end(); entry != m_entries.begin() && m_bytes + bytes > m_budget;) {
        --entry;
        // The iterator steps past the entry before it is erased, so the next decrement lands on
        // the entry before it.
        if (!wanted(entry->key)) Remove(entry++);
    }
}

void PageRenderCache::Clear()
{
    // Renders under way are outdated by the first counter, keys made earlier by the second. The
    // last image removed may stay behind as the spare.
    ++m_changes;
    ++m_generation;
    while (!m_entries.empty()) Remove(m_entries.begin());
}

cairo_surface_t* PageRenderCache::Release(std::list<Entry>::iterator entry)
{
    cairo_surface_t* image = entry->image;
    m_bytes -= entry->bytes;
    m_entries.erase(entry);
    return image;
}

void PageRenderCache::Remove(std::list<Entry>::iterator entry) { KeepSpare(Release(entry)); }

void PageRenderCache::EvictOverBudget()
{
    // The spare goes before any render, as losing it costs only a new mapping.
    if (m_spare && m_bytes + BytesOf(SizeOf(m_spare)) > m_budget) DropSpare();
    while (m_bytes > m_budget && !m_entries.empty()) Remove(std::prev(m_entries.end()));
}
