/*
 * Keeps the display lists of recently used pages, one per page object, ordered from least to most
 * recently used. Get returns a held list when the page matrix is unchanged, otherwise it builds a
 * new one and drops the front entry once more than kKept are held.
 */
#include "DisplayListCache.h"

#include <algorithm>

#include "CoreErrors.h"
#include "MuPdfCall.h"

namespace {
bool SameMatrix(const fz_matrix& a, const fz_matrix& b)
{
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.e == b.e && a.f == b.f;
}
}  // namespace

// The cache keeps ownership of the returned list, so a caller that needs it past later calls must
// take its own reference.
fz_display_list* DisplayListCache::Get(fz_context* ctx, pdf_page* page, fz_matrix pageCtm)
{
    int pageObject = pdf_to_num(ctx, page->obj);
    auto found = Find(pageObject);
    if (found != m_entries.end() && SameMatrix(found->pageCtm, pageCtm)) {
        // Moves the hit to the back: pages 7, 9, 12 become 9, 12, 7 after asking for 7.
        std::rotate(found, found + 1, m_entries.end());
        return m_entries.back().list;
    }
    // A list made under another matrix is dropped first, so a page never has two entries.
    Forget(ctx, pageObject);
    // Room is reserved before the list exists, so push_back cannot fail on allocation and leak it.
    m_entries.reserve(kKept + 1);
    fz_display_list* list = nullptr;
    if (ASErrorCode code = MuPdfCall::Run(ctx, [&] { list = fz_new_display_list_from_page_contents(ctx, &page->super); }))
        CoreErrors::Raise(code);
    m_entries.push_back(Entry{pageObject, pageCtm, list});
    if (m_entries.size() > kKept) {
        fz_drop_display_list(ctx, m_entries.front().list);
        m_entries.erase(m_entries.begin());
    }
    return list;
}

void DisplayListCache::Forget(fz_context* ctx, int pageObject)
{
    auto found = Find(pageObject);
    if (found == m_entries.end()) return;
    fz_drop_display_list(ctx, found->list);
    m_entries.erase(found);
}

std::vector<DisplayListCache::Entry>::iterator DisplayListCache::Find(int pageObject)
{
    return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.pageObject == pageObject; });
}

// The entries hold plain pointers, so the lists must be dropped here with a context before the
// vector is emptied.
void DisplayListCache::Clear(fz_context* ctx)
{
    for (const Entry& entry : m_entries) fz_drop_display_list(ctx, entry.list);
    m_entries.clear();
}
