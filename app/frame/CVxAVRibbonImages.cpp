/*
 * Turns image resources into ribbon images, image lists and window bitmaps, and hands out single
 * images as opaque handles. Loading always goes through a wxImage that is checked before it is
 * converted, so a missing resource ends as an empty list, an empty bitmap or null.
 */
#include "CVxAVRibbonImages.h"

#include <memory>
#include <set>

#include "CVxAVRibbonBar.h"
#include "ribbon/model/RibbonCategory.h"
#include "ribbon/model/RibbonPanel.h"
#include "ribbon/view/WxRibbonCanvas.h"
#include "ui/ImageResources.h"

namespace {

using vx::ribbon::RibbonImage;

// The images handed out and not yet released. Membership here is what makes a handle valid.
std::set<RibbonImage*>& PngImages()
{
    static std::set<RibbonImage*> images;
    return images;
}

}  // namespace

vx::ribbon::RibbonImageList CVxAVRibbonImages::LoadList(int resourceId, int width, int height,
                                                        const vx::fw::ResourceModule* module)
{
    vx::ribbon::RibbonImageList list({width, height});
    wxImage strip = vx::fw::ImageResources::Image(vx::fw::ResourceKind::Image, resourceId, module);
    // A square picture asked for at another size is an icon of one size: it is scaled, not cut.
    if (strip.IsOk() && strip.GetWidth() == strip.GetHeight() && strip.GetHeight() != height && width == height)
        strip.Rescale(width, height, wxIMAGE_QUALITY_HIGH);
    if (strip.IsOk()) list.AppendStrip(vx::ribbon::WxRibbonCanvas::FromWxImage(strip));
    return list;
}

vx::ribbon::RibbonImageList CVxAVRibbonImages::LoadSingle(int resourceId, const vx::fw::ResourceModule* module)
{
    const wxImage image = vx::fw::ImageResources::Image(vx::fw::ResourceKind::Image, resourceId, module);
    if (!image.IsOk()) return vx::ribbon::RibbonImageList();
    vx::ribbon::RibbonImageList list({image.GetWidth(), image.GetHeight()});
    list.Append(vx::ribbon::WxRibbonCanvas::FromWxImage(image));
    return list;
}

wxBitmap CVxAVRibbonImages::Picture(int resourceId, int cellSize, int index)
{
    const vx::ribbon::RibbonImageList list =
        cellSize > 0 ? LoadList(resourceId, cellSize, cellSize) : LoadSingle(resourceId);
    // The pointer belongs to the local list, so the picture is converted before the list goes.
    const vx::ribbon::RibbonImage* image = list.Get(index);
    return image ? wxBitmap(vx::ribbon::WxRibbonCanvas::ToWxImage(*image)) : wxBitmap();
}

void CVxAVRibbonImages::SetElementImage(vx::ribbon::RibbonElement& element, const vx::ribbon::RibbonImageList& list,
                                        int index, bool large, CVxAVRibbonBar& bar)
{
    vx::ribbon::RibbonCategory* category = element.GetCategory();
    if (!category) return;
    const RibbonImage* image = list.Get(index);
    // Declared outside the branch because image may point into it until the Append below has
    // copied the picture.
    vx::ribbon::RibbonImageList fallback;
    if (!image) {
        fallback = large ? bar.LoadImageList(CVxAVRibbonBar::kCategoryLargeImages, kLarge)
                         : bar.LoadImageList(CVxAVRibbonBar::kCategorySmallImages, kSmall);
        image = fallback.Get(0);
    }
    if (!image) return;
    const int added = category->GetImageList(large).Append(*image);
    // A negative index means the list did not take the image; the element then keeps what it had.
    if (added < 0) return;
    element.SetImageIndex(added, large);
    // Only small images go on to the main panel, whose category has its own list and so its own
    // index for the same picture.
    if (large || !bar.GetMainCategory()) return;
    vx::ribbon::RibbonPanel* main = bar.GetMainPanel();
    vx::ribbon::RibbonElement* same = main ? main->FindByID(element.GetID()) : nullptr;
    if (!same) return;
    const int mainIndex = bar.GetMainCategory()->GetImageList(false).Append(*image);
    if (mainIndex >= 0) same->SetImageIndex(mainIndex, false);
}

AVRibbonPngImage CVxAVRibbonImages::NewPngImage(int resourceId, const vx::fw::ResourceModule* module)
{
    const wxImage image = vx::fw::ImageResources::Image(vx::fw::ResourceKind::Image, resourceId, module);
    if (!image.IsOk()) return nullptr;
    auto* made = new RibbonImage(vx::ribbon::WxRibbonCanvas::FromWxImage(image));
    PngImages().insert(made);
    return reinterpret_cast<AVRibbonPngImage>(made);
}

bool CVxAVRibbonImages::ReleasePngImage(AVRibbonPngImage image)
{
    auto* made = reinterpret_cast<RibbonImage*>(image);
    // The handle is looked up by address before anything is read through it, so null or a foreign
    // pointer just answers false.
    if (!PngImages().erase(made)) return false;
    delete made;
    return true;
}
