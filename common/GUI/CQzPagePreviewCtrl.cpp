/*
 * Paints a page or an image into the window through an off-screen cairo surface. A paint event
 * leads to DrawPagePreview, which fills the surface grey, lets DrawPage lay out and draw the page,
 * and copies the result to the window in one step. An image is drawn straight onto the window
 * afterwards, and only when no document is set. DrawPage stores its layout in m_layout, which
 * LastLayout hands out, so that value describes the last page laid out and not an image.
 */
#include "CQzPagePreviewCtrl.h"

#include <algorithm>
#include <memory>

#include <cairo.h>
#include <wx/dcclient.h>

#include "CVxException.h"
#include "QzGuiHostEntries.h"
#include "VxErrors.h"
#include "Utilities/QzGuard.h"
#include "tables/ASTable.h"
#include "tables/PDModelTable.h"

namespace {

constexpr double kGrey = 100 / 255.0;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

void FillGrey(cairo_t* cr)
{
    cairo_save(cr);
    // SOURCE replaces the pixels instead of blending with them, so this also wipes whatever was
    // drawn before. Save and restore keep the operator and colour from leaking into later drawing.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, kGrey, kGrey, kGrey);
    cairo_paint(cr);
    cairo_restore(cr);
}

// The page's crop box in device orientation: turned by its default matrix and the extra rotation.
ASDoubleRect RotatedCropBox(PDDoc document, int pageIndex, short rotation)
{
    // The acquired page must be released on both ways out: once in the handler before the error
    // travels on, once after the last use. The matrix work below needs only the copied box and
    // matrix.
    PDPage page = QZ_CALL(gPDModelHFT, PDModel_DocAcquirePage)(document, pageIndex);
    ASDoubleRect box;
    ASDoubleMatrix matrix;
    try {
        QZ_CALL(gPDModelHFT, PDModel_PageGetCropBox)(page, &box);
        QZ_CALL(gPDModelHFT, PDModel_PageGetDefaultMatrix)(page, &matrix);
    } catch (...) {
        // The page goes back whatever failed; the drawing's guard logs the error once.
        QZ_CALL(gPDModelHFT, PDModel_PageRelease)(page);
        throw;
    }
    QZ_CALL(gPDModelHFT, PDModel_PageRelease)(page);
    ASDoubleMatrix rotated;
    QZ_CALL(gASHFT, AS_MatrixRotate)(&rotated, &matrix, rotation);
    ASDoubleRect turned;
    QZ_CALL(gASHFT, AS_MatrixTransformRect)(&rotated, &box, &turned);
    return turned;
}

}  // namespace

CQzPagePreviewCtrl::CQzPagePreviewCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size)
    : wxWindow(parent, id, position, size, wxFULL_REPAINT_ON_RESIZE)
{
    // With this style wxWidgets does not erase the background, so painting has to cover the whole
    // client area itself; the grey fill does that. The full repaint on resize is needed because
    // the fit depends on the client size.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CQzPagePreviewCtrl::OnPaint, this);
}

void CQzPagePreviewCtrl::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    DrawPagePreview(dc);
}

void CQzPagePreviewCtrl::DrawPagePreview(wxDC& dc)
{
    auto* target = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
    const wxSize client = GetClientSize();
    // There is no cairo context to draw on when the DC is not backed by cairo, and a collapsed
    // window has no area for a surface.
    if (!target || client.x <= 0 || client.y <= 0) return;
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, client.x, client.y), &cairo_surface_destroy);
    Context cr(cairo_create(surface.get()), &cairo_destroy);
    FillGrey(cr.get());
    // A failed drawing may have left part of a page on the surface, so it is filled grey again
    // before it is copied.
    if (document && !DrawPage(cr.get())) FillGrey(cr.get());
    cairo_surface_flush(surface.get());
    cairo_save(target);
    cairo_set_operator(target, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(target, surface.get(), 0, 0);
    cairo_rectangle(target, 0, 0, client.x, client.y);
    cairo_fill(target);
    cairo_restore(target);
    if (!document && image && image->IsOk()) DrawImage(dc);
}

bool CQzPagePreviewCtrl::DrawPage(cairo_t* cr)
{
    return QZ_GUARDED("GUI\\CQzPagePreviewCtrl", "CQzPagePreviewCtrl::DrawPagePreview", [&] {
        // A box that cannot be fitted is raised as an error, so it takes the same path as a
        // failing host call: the guard logs it and DrawPage returns false.
        if (!QzLayoutPreview(GetClientSize(), RotatedCropBox(document, pageIndex, rotation), m_layout))
            QzRaiseError(kVxErrGeneral, "CQzPagePreviewCtrl::DrawPage", __LINE__);
        const wxRect& r = m_layout.previewRect;
        // The extra rotation goes to the host in degrees, as the drawing entry takes it.
        QZ_CALL(gZevaDoriHFT, qzhost::AVAppDrawPageContentsToWindow_Internal)(
            document, pageIndex, cr, r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1, rotation, 0);
    });
}

void CQzPagePreviewCtrl::DrawImage(wxDC& dc)
{
    const wxSize client = GetClientSize();
    // The smaller ratio makes the whole image fit. A 400 x 400 image in a 200 x 100 client gets
    // 0.25, becomes 100 x 100 and is drawn at (50, 0).
    const double scale = std::min(static_cast<double>(client.x) / image->GetWidth(),
                                  static_cast<double>(client.y) / image->GetHeight());
    // A very narrow image could truncate to 0 pixels on one side, and wxImage::Scale needs
    // positive sizes.
    const wxSize fitted(std::max(1, static_cast<int>(image->GetWidth() * scale)),
                        std::max(1, static_cast<int>(image->GetHeight() * scale)));
    const wxBitmap bitmap(image->Scale(fitted.x, fitted.y, wxIMAGE_QUALITY_HIGH));
    dc.DrawBitmap(bitmap, (client.x - fitted.x) / 2, (client.y - fitted.y) / 2, true);
}
