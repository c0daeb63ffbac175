/*
 * Scales sizes and bitmaps by the ratio of the screen's DPI to 96. Two process-wide values hold
 * that DPI: InitScreenDpi fills them from the screen, and SetScreenDpi puts others in their place.
 * Image loading goes through AtBaseDpi, which triggers the reading, and then either hands the
 * resource on as it is or sends it to StretchBitmapToSize. The two-argument ScaleForDpi takes the
 * values as they stand, so it changes nothing until they have been set.
 */
#include "QzScreenDpi.h"

#include <cstdlib>

#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/statbmp.h>

#include "ui/ImageResources.h"

namespace {

constexpr int kBaseDpi = 96;
// 0 means not read yet.
int gDpiX = 0;
int gDpiY = 0;

int Scaled(int value, int dpi)
{
    if (dpi == kBaseDpi || dpi <= 0) return value;
    // Rounded half away from zero, as MulDiv does.
    const long long product = static_cast<long long>(value) * dpi;
    // Half the divisor is added away from zero before the truncating division: 10 at 120 DPI gives
    // (1200 + 48) / 96 = 13, and -10 gives -13.
    const long long half = kBaseDpi / 2;
    return static_cast<int>((product >= 0 ? product + half : product - half) / kBaseDpi);
}

// Spares the image a resampling for a single pixel: 33 asked of a source of 32 gives 32.
int TargetDimension(int asked, int source) { return std::abs(asked - source) <= 1 ? source : asked; }

bool AtBaseDpi()
{
    InitScreenDpi();
    return gDpiX == kBaseDpi && gDpiY == kBaseDpi;
}

bool ShowInItem(const wxBitmap& bitmap, wxWindow* dialog, int itemId)
{
    // No dialog, no such item or a control of another type gives null; the callers then return
    // false although out already holds the bitmap.
    auto* item = dialog ? dynamic_cast<wxStaticBitmap*>(dialog->FindWindow(itemId)) : nullptr;
    if (!item) return false;
    item->SetBitmap(bitmap);
    return true;
}

}  // namespace

void InitScreenDpi()
{
    if (gDpiX && gDpiY) return;
    const wxSize ppi = wxScreenDC().GetPPI();
    gDpiX = ppi.x;
    gDpiY = ppi.y;
}

void GetScreenDpi(int& x, int& y)
{
    x = gDpiX;
    y = gDpiY;
}

void SetScreenDpi(int x, int y)
{
    gDpiX = x;
    gDpiY = y;
}

double ScreenImageScale()
{
    InitScreenDpi();
    return gDpiX > 0 ? static_cast<double>(gDpiX) / kBaseDpi : 1.0;
}

void ScaleForDpi(int& width, int& height) { ScaleForDpi(width, height, gDpiX, gDpiY); }

void ScaleForDpi(int& width, int& height, int dpiX, int dpiY)
{
    width = Scaled(width, dpiX);
    height = Scaled(height, dpiY);
}

bool StretchBitmapToSize(wxBitmap& out, const wxBitmap& source, int width, int height, double* factors)
{
    if (!source.IsOk() || width <= 0 || height <= 0) return false;
    const wxSize from = source.GetSize();
    const wxSize to(TargetDimension(width, from.x), TargetDimension(height, from.y));
    wxImage image = source.ConvertToImage();
    if (to != from) image.Rescale(to.x, to.y, wxIMAGE_QUALITY_HIGH);
    out = wxBitmap(image);
    if (!out.IsOk()) return false;
    // Taken from the size really used, so a side that kept the source's size gives exactly 1.
    if (factors) {
        factors[0] = static_cast<double>(to.x) / from.x;
        factors[1] = static_cast<double>(to.y) / from.y;
    }
    return true;
}

bool StretchBitmapByFactors(wxBitmap& out, const wxBitmap& source, double fx, double fy)
{
    if (!source.IsOk()) return false;
    const wxSize from = source.GetSize();
    return StretchBitmapToSize(out, source, static_cast<int>(from.x * fx + 0.5), static_cast<int>(from.y * fy + 0.5));
}

bool LoadBitmapSized(wxBitmap& out, int resourceId, int width, int height, double* factors)
{
    const wxBitmap loaded = vx::fw::ImageResources::Bitmap(resourceId);
    if (!loaded.IsOk()) return false;
    // At 96 DPI the asked size is not applied and factors is not written.
    if (!AtBaseDpi()) return StretchBitmapToSize(out, loaded, width, height, factors);
    out = loaded;
    return true;
}

bool LoadBitmapScaled(wxBitmap& out, int resourceId, double fx, double fy)
{
    const wxBitmap loaded = vx::fw::ImageResources::Bitmap(resourceId);
    if (!loaded.IsOk()) return false;
    if (!AtBaseDpi() || fx != 1.0 || fy != 1.0) return StretchBitmapByFactors(out, loaded, fx, fy);
    out = loaded;
    return true;
}

bool SetDlgItemBitmapSized(wxBitmap& out, int resourceId, wxWindow* dialog, int itemId, int width, int height)
{
    return LoadBitmapSized(out, resourceId, width, height) && ShowInItem(out, dialog, itemId);
}

bool SetDlgItemBitmapScaled(wxBitmap& out, int resourceId, wxWindow* dialog, int itemId, double fx, double fy)
{
    return LoadBitmapScaled(out, resourceId, fx, fy) && ShowInItem(out, dialog, itemId);
}
