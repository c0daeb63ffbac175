/*
 * Keeps a loaded MuPDF page alive while it is acquired and answers for its boxes, rotation and
 * display list. Queries take the document's lock and run MuPDF through MuPdfCall, raising its
 * errors as core codes. The last Release deletes the page under the lock, then gives back its
 * reference to the document.
 */
#include "PdPage.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "CoreErrors.h"
#include "LiveHandles.h"
#include "MuPdfCall.h"
#include "PdDocument.h"

namespace {
constexpr fz_rect kLetter{0, 0, 612, 792};

// Looks through the page's parents too, and falls back unless the value is an array of four.
// Corners may come in either order: 612 792 0 0 becomes 0 0 612 792.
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

PdPage::PdPage(PdDocument& doc, int index, pdf_page* page) : m_doc(doc), m_index(index), m_page(page)
{
    LivePages().Add(this);
}

PdPage::~PdPage()
{
    LivePages().Remove(this);
    m_doc.ForgetPage(m_index);
    fz_context* ctx = m_doc.Context();
    fz_drop_display_list(ctx, m_list);
    fz_drop_page(ctx, &m_page->super);
}

PdPage& PdPage::FromHandle(PDPage page) { return LivePages().Check(page); }

void PdPage::Release()
{
    // Taken first because the member is gone after the delete. The document is released outside
    // the block, as that may destroy the mutex the guard holds.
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
        // A missing CropBox means the whole MediaBox, and a larger one is cut to it.
        crop = fz_intersect_rect(BoxOf(ctx, m_page->obj, PDF_NAME(CropBox), media), media);
    });
    if (code) CoreErrors::Raise(code);
    ASDoubleRect box;
    box.left = crop.x0;
    box.bottom = crop.y0;
    box.right = crop.x1;
    box.top = crop.y1;
    return box;
}

ASInt32 PdPage::Rotate()
{
    std::lock_guard lock(m_doc.Mutex());
    fz_context* ctx = m_doc.Context();
    int rotate = 0;
    ASErrorCode code = MuPdfCall::Run(
        ctx, [&] { rotate = pdf_to_int(ctx, pdf_dict_get_inheritable(ctx, m_page->obj, PDF_NAME(Rotate))); });
    if (code) CoreErrors::Raise(code);
    // Gives 0, 90, 180 or 270: -90 becomes -1, then 3, then 270; 450 becomes 90; 45 becomes 0.
    return ((rotate / 90) % 4 + 4) % 4 * 90;
}

fz_display_list* PdPage::DisplayList(fz_context* ctx, fz_matrix& userToList)
{
    fz_matrix pageCtm = fz_identity;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        pdf_page_transform(ctx, m_page, nullptr, &pageCtm);
        // If making the list fails, m_list stays null and the next drawing tries again.
        if (!m_list) m_list = fz_new_display_list_from_page_contents(ctx, &m_page->super);
    });
    if (code) CoreErrors::Raise(code);
    userToList = pageCtm;
    return m_list;
}
