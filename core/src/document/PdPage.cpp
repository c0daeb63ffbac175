/*
 * Answers for one page's boxes, rotation, resources and display lists by reading and changing its
 * MuPDF object. A handle is the page's own address, so it is looked up among the live pages before
 * it is used. The box, rotation and resource methods take the document's lock and work inside
 * MuPdfCall::Run, raising a failure only after Run has returned. SetBox calls ContentsChanged with
 * the lock still held, so the lock must be one that its thread can take again.
 */
#include "PdPage.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "runtime/CancelPoll.h"
#include "errors/CoreErrors.h"
#include "runtime/LiveHandles.h"
#include "runtime/MuPdfCall.h"
#include "document/PdDocument.h"
#include "document/PdfRect.h"

namespace vx::core {

namespace {
constexpr fz_rect kLetter{0, 0, 612, 792};

// A missing box, or one without exactly four elements, gives the fallback. The corners are put in
// order, so [612 792 0 0] comes out as 0, 0, 612, 792.
fz_rect BoxOf(fz_context* ctx, pdf_obj* pageObj, pdf_obj* key, fz_rect fallback)
{
    pdf_obj* box = pdf_dict_get_inheritable(ctx, pageObj, key);
    if (!pdf_is_array(ctx, box) || pdf_array_len(ctx, box) != 4) return fallback;
    fz_rect r = pdf_to_rect(ctx, box);
    return fz_rect{std::min(r.x0, r.x1), std::min(r.y0, r.y1), std::max(r.x0, r.x1), std::max(r.y0, r.y1)};
}

LiveHandles<PdPage>& LivePages()
{
    static LiveHandles<PdPage> live;
    return live;
}
}  // namespace

// Takes over the caller's reference to the MuPDF page, which the destructor or Rebind drops. The
// count starts at 1, so the maker already holds one acquisition.
PdPage::PdPage(PdDocument& doc, int index, pdf_page* page) : m_doc(doc), m_index(index), m_page(page)
{
    LivePages().Add(this);
}

// Leaves the live pages first, so the handle is refused from here on. Each step uses m_doc, so the
// document must outlive its pages.
PdPage::~PdPage()
{
    LivePages().Remove(this);
    m_doc.ForgetPage(this);
    if (const auto& texts = m_doc.TextCache()) texts->LetGo(*this);
    fz_drop_page(m_doc.Context(), &m_page->super);
}

PdPage& PdPage::FromHandle(PDPage page)
{
    PdPage& found = LivePages().Check(page);
    found.m_doc.Busy().Refuse();
    return found;
}

// Asks without refusing, unlike FromHandle, so it can be called while the document is busy.
bool PdPage::IsBusy(PDPage page) { return LivePages().Check(page).m_doc.Busy().OnThisThread(); }

// Swaps only the MuPDF page inside this object, so handles already given out stay valid.
void PdPage::Rebind(pdf_page* page)
{
    fz_drop_page(m_doc.Context(), &m_page->super);
    m_page = page;
}

void PdPage::Release()
{
    // Taken before the delete, since m_doc goes with the page. The inner block ends the lock
    // before doc.Release(), so the guard does not unlock a mutex of a document that this release
    // may have ended.
    PdDocument& doc = m_doc;
    {
        std::lock_guard lock(doc.Mutex());
        if (--m_refs > 0) return;
        delete this;
    }
    doc.Release();
}

ASDoubleRect PdPage::CropBox()
{
    std::lock_guard lock(m_doc.Mutex());
    fz_context* ctx = m_doc.Context();
    fz_rect crop{};
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        fz_rect media = BoxOf(ctx, m_page->obj, PDF_NAME(MediaBox), kLetter);
        // Without a CropBox the media box stands in, so the result is the whole media box. A crop
        // of -10, -10, 600, 800 on a 612 by 792 page is cut to 0, 0, 600, 792.
        crop = fz_intersect_rect(BoxOf(ctx, m_page->obj, PDF_NAME(CropBox), media), media);
    });
    if (code) CoreErrors::Raise(code);
    return PdfRect::ToUser(crop);
}

ASInt32 PdPage::Rotate()
{
    std::lock_guard lock(m_doc.Mutex());
    fz_context* ctx = m_doc.Context();
    int rotate = 0;
    ASErrorCode code = MuPdfCall::Run(
        ctx, [&] { rotate = pdf_to_int(ctx, pdf_dict_get_inheritable(ctx, m_page->obj, PDF_NAME(Rotate))); });
    if (code) CoreErrors::Raise(code);
    // Brings any value to 0, 90, 180 or 270. For -90 the remainder is -1, made 3 by adding 4, so
    // 270; 450 gives 5, then 1, so 90; 45 divides to 0.
    return ((rotate / 90) % 4 + 4) % 4 * 90;
}

fz_display_list* PdPage::DisplayList(fz_context* ctx, fz_matrix& userToList, CancelPoll* poll)
{
    CancelPoll never(nullptr, nullptr);
    return m_doc.Lists().Get(ctx, m_page, m_doc.Edition(), userToList, poll ? *poll : never);
}

fz_display_list* PdPage::KeptDisplayList(fz_context* ctx, fz_matrix& userToList)
{
    return m_doc.Lists().Kept(ctx, m_page, m_doc.Edition(), userToList);
}

void PdPage::SetBox(pdf_obj* key, const ASDoubleRect& box)
{
    std::lock_guard lock(m_doc.Mutex());
    fz_context* ctx = m_doc.Context();
    fz_rect rect = PdfRect::FromUser(box);
    if (ASErrorCode code = MuPdfCall::Run(ctx, [&] { pdf_dict_put_rect(ctx, m_page->obj, key, rect); }))
        CoreErrors::Raise(code);
    // Reached only when the box was written, as Raise does not return.
    m_doc.Flags().MarkChanged();
    ContentsChanged();
}

// Each case turns about the origin, then shifts the crop box back to 0, 0. With a crop of left 10,
// bottom 20, right 110, top 220 and a rotation of 90, the shifts are -20 and 110: the lower left
// corner (10, 20) lands on (0, 100), the top left of a page now 200 wide and 100 high.
ASDoubleMatrix PdPage::DefaultMatrix()
{
    ASDoubleRect crop = CropBox();
    double width = crop.right - crop.left;
    double height = crop.top - crop.bottom;
    switch (Rotate()) {
    case 90: return ASDoubleMatrix{0, -1, 1, 0, -crop.bottom, width + crop.left};
    case 180: return ASDoubleMatrix{-1, 0, 0, -1, width + crop.left, height + crop.bottom};
    case 270: return ASDoubleMatrix{0, 1, -1, 0, height + crop.bottom, -crop.left};
    default: return ASDoubleMatrix{1, 0, 0, 1, -crop.left, -crop.bottom};
    }
}

// Inherited resources are copied into the page first, so that other pages keep theirs.
void PdPage::SetResource(const char* category, const char* name, pdf_obj* resource)
{
    std::lock_guard lock(m_doc.Mutex());
    fz_context* ctx = m_doc.Context();
    pdf_obj* page = m_page->obj;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        pdf_obj* resources = pdf_dict_get(ctx, page, PDF_NAME(Resources));
        if (!pdf_is_dict(ctx, resources)) {
            pdf_obj* inherited = pdf_dict_get_inheritable(ctx, page, PDF_NAME(Resources));
            pdf_dict_put_drop(ctx, page, PDF_NAME(Resources),
                              pdf_is_dict(ctx, inherited) ? pdf_copy_dict(ctx, inherited) : pdf_new_dict(ctx, m_doc.Pdf(), 2));
            // The put took over the new dictionary's reference, so the pointer to go on with is
            // fetched from the page again.
            resources = pdf_dict_get(ctx, page, PDF_NAME(Resources));
        }
        pdf_obj* entries = pdf_dict_gets(ctx, resources, category);
        // A removal also comes through the step above, so a page that only inherited its resources
        // gets a dictionary of its own.
        if (!resource) {
            pdf_dict_dels(ctx, entries, name);
            return;
        }
        if (!pdf_is_dict(ctx, entries)) {
            pdf_dict_puts_drop(ctx, resources, category, pdf_new_dict(ctx, m_doc.Pdf(), 2));
            entries = pdf_dict_gets(ctx, resources, category);
        }
        pdf_dict_puts(ctx, entries, name, resource);
    });
    if (code) CoreErrors::Raise(code);
    // Only the changed mark is set here; dropping the kept lists and text is left to
    // ContentsChanged.
    m_doc.Flags().MarkChanged();
}

// Both caches are told the page's object number, not its index, which can change as pages move.
void PdPage::ContentsChanged()
{
    std::lock_guard lock(m_doc.Mutex());
    fz_context* ctx = m_doc.Context();
    int pageObject = pdf_to_num(ctx, m_page->obj);
    m_doc.Lists().Forget(ctx, pageObject);
    if (const auto& texts = m_doc.TextCache()) texts->Forget(pageObject);
}

}  // namespace vx::core
