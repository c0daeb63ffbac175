/*
 * Converts between a page view's destination and the fixed fields of a stored record. TakeFrom
 * fills the position, zoom, fit and layout fields and leaves path and rotation alone; ShowIn hands
 * the same fields back to a page view. Fit types are stored as small codes and become name atoms
 * again on the way back.
 */
#include "StoredView.h"

#include <cstring>
#include <memory>

#include "Converters/QzText.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// The index is the stored code, so the order must not change.
const char* const kFitNames[] = {"XYZ", "Fit", "FitH", "FitV"};

struct DestInfoReleaser {
    void operator()(PageViewDestInfo* info) const { VX_ENTRY(gZevaDoriHFT, AVDestInfoDestroy_Internal)(info); }
};

}  // namespace

ASInt32 FitTypeToCode(Atom fitType)
{
    for (ASInt32 code = 1; code <= 3; ++code)
        if (VX_ENTRY(gCoreHFT, Core_AtomFromString)(kFitNames[code]) == fitType) return code;
    return 0;
}

Atom FitCodeToAtom(ASInt32 code)
{
    // A code outside 1 to 3 picks index 0, which keeps the look-up inside the table.
    return VX_ENTRY(gCoreHFT, Core_AtomFromString)(kFitNames[code >= 1 && code <= 3 ? code : 0]);
}

bool SetPathField(unsigned char (&field)[520], const std::wstring& text)
{
    // Zeroing first supplies the terminator and clears the rest of a longer earlier path.
    std::memset(field, 0, sizeof field);
    const std::string units = QzWideToUtf16LE(text);
    // 259 units take 518 bytes, and 518 + 2 = 520 just fits.
    if (units.size() + 2 > sizeof field) return false;
    std::memcpy(field, units.data(), units.size());
    return true;
}

std::wstring PathFieldText(const unsigned char (&field)[520])
{
    // A unit ends the text only when both its bytes are zero, since "A" is stored as 41 00.
    size_t length = 0;
    while (length + 1 < sizeof field && (field[length] || field[length + 1])) length += 2;
    std::wstring text;
    QzUtf16LEToWide(std::string_view(reinterpret_cast<const char*>(field), length), text);
    return text;
}

void StoredView::TakeFrom(AVDoc doc)
{
    const AVPageView view = VX_ENTRY(gZevaDoriHFT, AVDocGetPageView_Internal)(doc);
    // A page view that fits its pages keeps fitting them when shown again: its zoom types 1 to 3
    // are the fit codes.
    const ASInt32 zoomType = VX_ENTRY(gZevaDoriHFT, AVPageViewGetZoomType_Internal)(view);
    const std::unique_ptr<PageViewDestInfo, DestInfoReleaser> info(
        VX_ENTRY(gZevaDoriHFT, AVPageViewToDestInfo_Internal)(view, FitCodeToAtom(zoomType)));
    // Without a destination these fields keep their earlier values and only the layout is taken.
    if (info) {
        left = info->left;
        top = info->top;
        right = info->right;
        bottom = info->bottom;
        page = info->pageNum;
        zoom = info->zoom;
        fit = FitTypeToCode(info->fitType);
    }
    layout = static_cast<uint16_t>(VX_ENTRY(gZevaDoriHFT, AVPageViewGetLayoutMode_Internal)(view));
}

void StoredView::ShowIn(AVDoc doc) const
{
    const AVPageView view = VX_ENTRY(gZevaDoriHFT, AVDocGetPageView_Internal)(doc);
    VX_ENTRY(gZevaDoriHFT, AVPageViewSetLayoutMode_Internal)(view, static_cast<ASInt16>(layout));
    PageViewDestInfo info;
    info.pageNum = page;
    info.fitType = FitCodeToAtom(fit);
    info.left = left;
    info.top = top;
    info.right = right;
    info.bottom = bottom;
    info.zoom = zoom;
    VX_ENTRY(gZevaDoriHFT, AVPageViewUseDestInfo_Internal)(view, &info);
}
