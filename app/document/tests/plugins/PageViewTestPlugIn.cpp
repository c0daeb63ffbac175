// A test plug-in that works a page view only through the host table, as plug-ins do. Its table
// "PageViewTest": slot 1 runs page-view entries on the view it is given and answers what they
// answered, one "name=value" a line; slot 2 shows a menu of its own at a point of the view
// (AVPageViewDoPopupMenu_Internal) and answers the chosen item's name, or "none".
#include <cmath>
#include <string>

#include "PIExportHFT.h"
#include "PluginDefinition.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// Both slots return a pointer into this string, so an answer holds only until either slot is
// called again. A caller that needs it longer has to copy it.
std::string gAnswer;

// Conditions are passed in as well and come out as 0 or 1, for instance "document=1".
void Put(const char* name, long long value)
{
    gAnswer += std::string(name) + "=" + std::to_string(value) + "\n";
}

// The steps build on each other: the first page number is read before the view is moved, and the
// conversions of points run with the zoom and rotation already set.
const char* RunEntries(AVPageView view)
{
    gAnswer.clear();
    Put("document", VX_ENTRY(gZevaDoriHFT, AVPageViewGetAVDoc_Internal)(view) != nullptr);
    Put("page", VX_ENTRY(gZevaDoriHFT, AVPageViewGetPageNum_Internal)(view));
    AVColorValue color{};
    VX_ENTRY(gZevaDoriHFT, AVPageViewGetColor_Internal)(view, &color);
    Put("colour space", color.space);
    // These components are exact in binary floating point, so they can be compared with == after
    // the round trip. Reading them back into the same variable shows that the view kept them, the
    // fourth included.
    const AVColorValue fourComponents{kAVColorSpaceRGB, {0.25, 0.5, 0.75, 1.0}};
    VX_ENTRY(gZevaDoriHFT, AVPageViewSetColor_Internal)(view, &fourComponents);
    VX_ENTRY(gZevaDoriHFT, AVPageViewGetColor_Internal)(view, &color);
    Put("colour kept", color.value[0] == 0.25 && color.value[2] == 0.75 && color.value[3] == 1.0);
    VX_ENTRY(gZevaDoriHFT, AVPageViewSetLayoutMode_Internal)(view, 1);
    Put("layout", VX_ENTRY(gZevaDoriHFT, AVPageViewGetLayoutMode_Internal)(view));
    VX_ENTRY(gZevaDoriHFT, AVPageViewGoTo_Internal)(view, 2);
    Put("gone to", VX_ENTRY(gZevaDoriHFT, AVPageViewGetPageNum_Internal)(view));
    Put("visible", VX_ENTRY(gZevaDoriHFT, AVPageViewPageNumIsVisible_Internal)(view, 2));
    VX_ENTRY(gZevaDoriHFT, AVPageViewZoomTo_Internal)(view, 0, 2.0);
    // Rounded and not truncated, so that a zoom a hair below 2.0 still gives 200.
    Put("zoom %", std::lround(VX_ENTRY(gZevaDoriHFT, AVPageViewGetZoom_Internal)(view) * 100));
    VX_ENTRY(gZevaDoriHFT, AVPageViewSetViewRotation_Internal)(view, 90);
    Put("rotation", VX_ENTRY(gZevaDoriHFT, AVPageViewGetViewRotation_Internal)(view));
    const ASDoublePoint point{100, 200};
    ASInt32 x = 0, y = 0;
    VX_ENTRY(gZevaDoriHFT, AVPageViewPointToDevice_Internal)(view, &point, &x, &y);
    ASDoublePoint back{};
    VX_ENTRY(gZevaDoriHFT, AVPageViewDevicePointToPage_Internal)(view, x, y, &back);
    // Device coordinates are whole numbers, so the point that comes back may differ slightly; less
    // than 1 in each direction is accepted.
    Put("round trip", std::fabs(back.h - point.h) < 1 && std::fabs(back.v - point.v) < 1);
    AVDevRect aperture{};
    VX_ENTRY(gZevaDoriHFT, AVPageViewGetAperture_Internal)(view, &aperture);
    Put("aperture", aperture.right > aperture.left && aperture.bottom > aperture.top);
    AVDevRect area{10, 10, 60, 40};
    VX_ENTRY(gZevaDoriHFT, AVPageViewInvalidateRect_Internal)(view, &area);
    VX_ENTRY(gZevaDoriHFT, AVPageViewDrawNow_Internal)(view);
    // The region only points at the rectangle, which therefore has to outlive the call.
    const AVDevRegion region{1, &area};
    VX_ENTRY(gZevaDoriHFT, AVPageViewInvalidateRgn_Internal)(view, &region);
    // Says only that the invalidating and drawing calls above have returned.
    Put("drawn", 1);
    return gAnswer.c_str();
}

// Builds the menu, lists it, shows it and takes it down again within one call, so that repeated
// calls do not pile up menus of the same name.
const char* ShowMenu(AVPageView view, ASInt32 x, ASInt32 y)
{
    const AVMenu menu = VX_ENTRY(gZevaDoriHFT, AVMenuNew_Internal)("Page Test", "PageTest:Menu", 0);
    for (const char* name : {"PageTest:First", "PageTest:Second"}) {
        const AVMenuItem item = VX_ENTRY(gZevaDoriHFT, AVMenuItemNew_Internal)(name, name, nullptr, 0, 0, nullptr, nullptr);
        VX_ENTRY(gZevaDoriHFT, AVMenuAddMenuItem_Internal)(menu, item, 9999);
        // Gives up the reference that came with making the item. The menu goes on using the item,
        // which is still shown and may be chosen below.
        VX_ENTRY(gZevaDoriHFT, AVMenuItemRelease_Internal)(item);
    }
    // Items are shown enabled and found again through the application's menu list.
    VX_ENTRY(gZevaDoriHFT, AVMenubarAddMenu_Internal)(menu, 9999);
    const AVMenuItem chosen = VX_ENTRY(gZevaDoriHFT, AVPageViewDoPopupMenu_Internal)(view, menu, x, y, 0, 0);
    // The name is copied before the menu goes, so the answer does not depend on the item still
    // being there.
    gAnswer = chosen ? VX_ENTRY(gCoreHFT, Core_AtomToString)(VX_ENTRY(gZevaDoriHFT, AVMenuItemGetName_Internal)(chosen))
                     : "none";
    // Taken off the application's list before the reference from AVMenuNew_Internal is given up.
    VX_ENTRY(gZevaDoriHFT, AVMenuRemove_Internal)(menu);
    VX_ENTRY(gZevaDoriHFT, AVMenuRelease_Internal)(menu);
    return gAnswer.c_str();
}

ASInt32 Handshake() { return 1; }
ASInt32 ExportHFTs()
{
    PIExportHFT();
    return 1;
}
ASInt32 ImportHFTs() { return 1; }
ASInt32 Init() { return 1; }
ASInt32 Unload() { return 1; }
Atom GetName() { return VX_ENTRY(gCoreHFT, Core_AtomFromString)("VELOXZENIT:PageViewTest"); }

// The place in this array is the slot number, counted from 1. The casts drop the signatures, so a
// caller has to cast each slot back to exactly the type of its function.
const HFTEntry kTableEntries[] = {reinterpret_cast<HFTEntry>(&RunEntries), reinterpret_cast<HFTEntry>(&ShowMenu)};

}  // namespace

const PluginDefinition& ThisPlugin()
{
    // Static, so that the returned reference stays good after the call.
    static const PluginDefinition plugin{{&Handshake, &Init, &Unload, &ExportHFTs, &ImportHFTs, &GetName, nullptr},
                                         "PageViewTest", kTableEntries};
    return plugin;
}
