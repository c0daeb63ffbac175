// Images of the ribbon: image lists cut from a module's bitmap resources, an element's image
// taken from a list into its category's own list, and the PNG images plug-ins give backstage
// pages.
#pragma once

#include <wx/bitmap.h>

#include "ribbon/model/RibbonElement.h"
#include "ribbon/model/RibbonImageList.h"
#include "model/ResourceModule.h"
#include "tables/RibbonRecords.h"

class CVxAVRibbonBar;

class CVxAVRibbonImages {
public:
    // Small images are 16 by 16, large ones 32 by 32.
    static constexpr int kSmall = 16;
    static constexpr int kLarge = 32;

    // The bitmap resource cut into cells from the left, or a square one of another size scaled to
    // one square cell; empty when the module has none. A null module is the current one.
    static vx::ribbon::RibbonImageList LoadList(int resourceId, int width, int height,
                                                const vx::fw::ResourceModule* module = nullptr);
    // The whole bitmap resource as a list of one image.
    static vx::ribbon::RibbonImageList LoadSingle(int resourceId, const vx::fw::ResourceModule* module = nullptr);
    // A window's picture: the whole resource, or, with a cell size, the square cell at the index;
    // not ok when there is none.
    static wxBitmap Picture(int resourceId, int cellSize = 0, int index = 0);
    // The image at the index (the first image of 721, or 720 for a large one, when the index is
    // outside the list) goes into the element's category's list and becomes the element's. A
    // small image goes to the same command in the main panel too. Nothing without a category.
    static void SetElementImage(vx::ribbon::RibbonElement& element, const vx::ribbon::RibbonImageList& list, int index,
                                bool large, CVxAVRibbonBar& bar);

    // A PNG resource as an image; null when the module has none. Released through
    // ReleasePngImage, which answers false for anything it did not make.
    static AVRibbonPngImage NewPngImage(int resourceId, const vx::fw::ResourceModule* module);
    static bool ReleasePngImage(AVRibbonPngImage image);
};
