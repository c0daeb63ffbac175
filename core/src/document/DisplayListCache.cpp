#include "DisplayListCache.h"

#include <algorithm>

#include "runtime/CancelPoll.h"
#include "runtime/CancellableDevice.h"
#include "errors/CoreErrors.h"
#include "runtime/MuPdfCall.h"

namespace vx::core {

namespace {
bool SameMatrix(const fz_matrix& a, const fz_matrix& b)
{
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.e == b.e && a.f == b.f;
}
}  // namespace

fz_display_list* DisplayListCache::Get(fz_context* ctx, pdf_page* page, unsigned long edition, fz_matrix& pageCtm,
                                       CancelPoll& poll)
{
    int pageObject = pdf_to_num(ctx, page->obj);
    auto found = Find(pageObject);
    if (Shows(ctx, page, edition, found, pageCtm)) {
        std::rotate(found, found + 1, m_entries.end());
        return m_entries.back().list;
    }
    Forget(ctx, pageObject);
    m_entries.reserve(kKept + 1);
    fz_display_list* list = Record(ctx, page, poll);
    if (!list) return nullptr;
    m_entries.push_back(Entry{pageObject, pageCtm, edition, list});
    if (m_entries.size() > kKept) {
        fz_drop_display_list(ctx, m_entries.front().list);
        m_entries.erase(m_entries.begin());
        LetGoOfResources(ctx, page->doc);
    }
    return list;
}

fz_display_list* DisplayListCache::Kept(fz_context* ctx, pdf_page* page, unsigned long edition, fz_matrix& pageCtm)
{
    auto found = Find(pdf_to_num(ctx, page->obj));
    return Shows(ctx, page, edition, found, pageCtm) ? found->list : nullptr;
}

// Working the transform out looks up the page's boxes and rotation, walking its ancestors for what
// it inherits: a noticeable share of drawing a small page from its kept list, so it is done again
// only after the document changed.
bool DisplayListCache::Shows(fz_context* ctx, pdf_page* page, unsigned long edition,
                             std::vector<Entry>::iterator found, fz_matrix& pageCtm)
{
    if (found != m_entries.end() && found->edition == edition) {
        pageCtm = found->pageCtm;
        return true;
    }
    pageCtm = Transform(ctx, page);
    if (found == m_entries.end() || !SameMatrix(found->pageCtm, pageCtm)) return false;
    found->edition = edition;
    return true;
}

fz_matrix DisplayListCache::Transform(fz_context* ctx, pdf_page* page)
{
    fz_matrix pageCtm = fz_identity;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] { pdf_page_transform(ctx, page, nullptr, &pageCtm); });
    if (code) CoreErrors::Raise(code);
    return pageCtm;
}

fz_display_list* DisplayListCache::Record(fz_context* ctx, pdf_page* page, CancelPoll& poll)
{
    fz_display_list* list = nullptr;
    fz_device* recorder = nullptr;
    fz_device* cancellable = nullptr;
    fz_cookie cookie{};
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        list = fz_new_display_list(ctx, fz_bound_page(ctx, &page->super));
        recorder = fz_new_list_device(ctx, list);
        cancellable = CancellableDevice::New(ctx, recorder, &poll, &cookie);
    });
    if (!code) {
        // Damaged contents, or an object over the memory limit, end the list there as MuPDF's own
        // "ignoring rest of page" does, keeping what came first; any other failure (a file
        // system's) fails the list.
        ASErrorCode failed =
            MuPdfCall::Run(ctx, [&] { fz_run_page_contents(ctx, &page->super, cancellable, fz_identity, &cookie); });
        if (!poll.Stopped() && failed != kVxErrDamagedFile && failed != kVxErrNoMemory) code = failed;
        if (!code) code = MuPdfCall::Run(ctx, [&] { fz_close_device(ctx, cancellable); });
    }
    fz_drop_device(ctx, cancellable);
    fz_drop_device(ctx, recorder);
    if (code || poll.Stopped()) {
        fz_drop_display_list(ctx, list);
        if (poll.PendingError()) code = poll.PendingError();
        if (code) CoreErrors::Raise(code);
        return nullptr;
    }
    return list;
}

// MuPDF's store keeps what pages' contents loaded (fonts, images, colour spaces) after their lists
// are gone. It counts a font by the document's tables, not by the FreeType face made of it (tens of
// kilobytes): pages with fonts of their own fill memory long before the count reaches the store's
// limit. So once the kept lists have all turned over, the document's resources leave the store; the
// pages in reach hold what they draw with through their lists, and a page recorded anew loads its own.
void DisplayListCache::LetGoOfResources(fz_context* ctx, pdf_document* doc)
{
    if (++m_dropped < kKept) return;
    m_dropped = 0;
    MuPdfCall::Run(ctx, [&] { pdf_empty_store(ctx, doc); });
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

void DisplayListCache::Clear(fz_context* ctx)
{
    for (const Entry& entry : m_entries) fz_drop_display_list(ctx, entry.list);
    m_entries.clear();
}

}  // namespace vx::core
