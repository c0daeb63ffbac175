/*
 * Copies a dragged area of the page to the clipboard as a picture. Register fills the tool record
 * with callbacks and hands it to the viewer, after which a click leads through DoClick to
 * Snapshot, which runs the drag, renders, copies, flashes and confirms in that order. Rendering
 * draws the page afresh into a cairo surface, so what lies on top of the page on screen is not
 * grabbed from there. An empty image is the sign to stop, and it leaves the clipboard alone.
 */
#include "CVxAVToolSnapshot.h"

#include <cairo.h>

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/utils.h>

#include "CVxAVDoc.h"
#include "CVxAVPageView.h"
#include "CVxAVToolAnnots.h"
#include "CVxAVToolMenus.h"
#include "host/HostApplication.h"
#include "PreferenceFlag.h"
#include "ProgramStringIds.h"
#include "RectangleDrag.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/ClipboardAccess.h"

namespace {

constexpr const char* kSource = "CVxAVToolSnapshot";
constexpr ASInt32 kCursor = 221;
// How long the area stays inverted; FlashRects blocks for this time.
constexpr int kFlashMs = 167;
constexpr ASInt32 kNoteIcon = 3;
// True means the note is no longer shown.
constexpr const char* kHidePreference = "kSnapshotHideConfirmDlg";

// Its address is given to the viewer and returned by Record, so it has to live as long as the
// program.
AVToolRecord s_record;
Atom s_type = kNoAtom;

// A drag up and to the left ends with right below left and bottom below top; {50, 80, 10, 20}
// becomes {10, 20, 50, 80}.
AVDevRect Normalized(const AVDevRect& r)
{
    return AVDevRect{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                     std::max(r.top, r.bottom)};
}

// Straight (not premultiplied) colours and alpha of an ARGB32 surface.
wxImage ImageOf(cairo_surface_t* surface)
{
    // Cairo requires a flush before its pixels are read directly, or pending drawing could be
    // missing.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    // Bytes per row as cairo lays them out; rows have to be stepped by this and not by width times
    // four.
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    wxImage image(width, height);
    image.InitAlpha();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            const unsigned alpha = p >> 24;
            const auto channel = [&](int shift) {
                const unsigned c = (p >> shift) & 0xFF;
                // Cairo stores colours multiplied by alpha, wxImage wants them plain. Alpha 128
                // with a stored 64 gives 64 * 255 / 128 = 127. Alpha 0 gives 0 without dividing,
                // and the cap keeps rounding from passing 255.
                return static_cast<unsigned char>(alpha ? std::min(255u, c * 255 / alpha) : 0);
            };
            image.SetRGB(x, y, channel(16), channel(8), channel(0));
            image.SetAlpha(x, y, static_cast<unsigned char>(alpha));
        }
    }
    return image;
}

}  // namespace

void CVxAVToolSnapshot::Register()
{
    // The atom is made first because GetType and DoRightClick answer with it once the tool is in
    // use.
    s_type = VX_ENTRY(gCoreHFT, Core_AtomFromString)("Snapshot");
    s_record = AVToolRecord{};
    s_record.GetType = &GetType;
    s_record.Activate = &DoNothing;
    s_record.Deactivate = [](AVTool) {};
    s_record.DoClick = &DoClick;
    s_record.DoRightClick = &DoRightClick;
    s_record.AdjustCursor = &AdjustCursor;
    CVxAVToolMenus::CreateSnapshotMenu();
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterTool_Internal)(&s_record);
}

AVTool CVxAVToolSnapshot::Record()
{
    return &s_record;
}

Atom CVxAVToolSnapshot::GetType(AVTool)
{
    return s_type;
}

void CVxAVToolSnapshot::DoNothing(AVTool, ASBool) {}

ASBool CVxAVToolSnapshot::AdjustCursor(AVTool, AVPageView, ASInt32, ASInt32)
{
    VX_ENTRY(gZevaDoriHFT, AVSysSetCursor_Internal)(VX_ENTRY(gZevaDoriHFT, AVSysGetStandardCursor_Internal)(kCursor));
    return 1;
}

ASBool CVxAVToolSnapshot::DoClick(AVTool, AVPageView pageView, ASInt32 x, ASInt32 y, ASInt16, ASInt16)
{
    QZ_LOG_AND_GO_ON(kSource, "AVToolSnapshot_DoClick", [&] {
        if (CVxAVPageView* view = CVxAVPageView::FromHandle(pageView)) Snapshot(*view, x, y);
    });
    return 1;
}

ASBool CVxAVToolSnapshot::DoRightClick(AVTool, AVPageView pageView, ASInt32 x, ASInt32 y, ASInt16 flags,
                                       ASInt16 clickCount)
{
    // Stands if the view is null or the menu fails, so the click still counts as handled.
    ASBool result = 1;
    QZ_LOG_AND_GO_ON(kSource, "AVToolSnapshot_DoRightClick", [&] {
        if (CVxAVPageView* view = CVxAVPageView::FromHandle(pageView))
            result = CVxAVToolAnnots::RightClickOrMenu(*view, x, y, flags, clickCount, s_type, CVxAVToolMenus::kSnapshot);
    });
    return result;
}

wxImage CVxAVToolSnapshot::RenderArea(CVxAVPageView& view, const AVDevRect& area)
{
    const AVDevRect r = Normalized(area);
    const PDPage page = VX_ENTRY(gZevaDoriHFT, AVPageViewGetPage_Internal)(view.Handle());
    // A press without a drag gives an empty rectangle and so an invalid image, which Snapshot
    // checks for.
    if (!page || r.right <= r.left || r.bottom <= r.top) return wxImage();
    ASDoubleRect crop{};
    VX_ENTRY(gPDModelHFT, PDModel_PageGetCropBox)(page, &crop);
    AVDevRect onPage{};
    view.RectToDevice(&crop, &onPage);
    // Page coordinates run upwards and device ones downwards, and the view may be rotated, so the
    // corners can come out swapped.
    onPage = Normalized(onPage);
    // Moves the page so that the area's top left corner becomes the surface's origin. With the
    // area at left 100 and the page at left 20, the page is drawn from -80 and the surface cuts
    // off the rest.
    const AVDevRect shifted{onPage.left - r.left, onPage.top - r.top, onPage.right - r.left, onPage.bottom - r.top};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.right - r.left, r.bottom - r.top);
    cairo_t* cr = cairo_create(surface);
    // White paper is laid under the page alone; a new ARGB32 surface starts out transparent, so
    // the area beyond the page stays clear.
    cairo_rectangle(cr, shifted.left, shifted.top, shifted.right - shifted.left, shifted.bottom - shifted.top);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    wxImage image;
    try {
        VX_ENTRY(gZevaDoriHFT, AVAppDrawPageContentsToWindow_Internal)(view.GetAVDoc()->GetPDDoc(), view.GetPageNum(), cr,
                                                                      shifted.left, shifted.top, shifted.right,
                                                                      shifted.bottom, view.GetViewRotation(), 0);
        image = ImageOf(surface);
    } catch (...) {
        // Cairo objects do not free themselves, so they are released here before the error travels
        // on to the guard in DoClick.
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        throw;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return image;
}

void CVxAVToolSnapshot::Snapshot(CVxAVPageView& view, ASInt32 x, ASInt32 y)
{
    // The drag starts as an empty rectangle at the press point, and its bottom right corner
    // follows the mouse.
    const AVDevRect start{x, y, x, y};
    AVDevRect gray{}, dragged{};
    view.GetGrayRect(&gray);
    view.DragRect(x, y, &start, &dragged, RectangleDrag::kBottomRight, &gray, nullptr, nullptr);
    const wxImage image = RenderArea(view, dragged);
    if (!image.IsOk()) return;
    vx::fw::ClipboardAccess::Put({std::nullopt, std::nullopt, wxBitmap(image)});
    FlashRects(view, Normalized(dragged));
    ConfirmCopy();
}

void CVxAVToolSnapshot::FlashRects(CVxAVPageView& view, const AVDevRect& rect)
{
    view.BeginOperation();
    QZ_LOG_AND_GO_ON(kSource, "FlashRects", [&] {
        // Pending painting is done before the first inversion; a repaint between the two would
        // leave the area inverted, since the second one only undoes the first.
        view.PumpPaintMessages();
        view.InvertRect(&rect);
        wxMilliSleep(kFlashMs);
        view.InvertRect(&rect);
    });
    // Outside the guard, so the operation begun above is ended even when the flash fails.
    view.EndOperation();
}

void CVxAVToolSnapshot::ConfirmCopy()
{
    if (PreferenceFlag("kSnapshot", kHidePreference, false)) return;
    // Both texts are named objects because params only points into them and the alert reads them
    // later.
    CCT2ASText message(vx::fw::ModuleState::String(ProgramStringIds::kSnapshotCopied).c_str());
    CCT2ASText checkBox(vx::fw::ModuleState::String(ProgramStringIds::kDoNotShowAgain).c_str());
    AVAlertParams params;
    params.iconType = kNoteIcon;
    params.message = message.Get();
    params.checkBoxPresent = 1;
    params.checkBoxText = checkBox.Get();
    params.buttonSet = kAVAlertButtonsOk;
    VX_ENTRY(gZevaDoriHFT, AVAlertWithParams_Internal)(&params);
    // The alert writes the state of the check box back into params. Left unticked, it stores false
    // and the note appears again next time.
    SetPreferenceFlag("kSnapshot", kHidePreference, params.checkBoxState != 0);
}
