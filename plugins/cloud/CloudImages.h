// The plug-in's pictures (resources/cloud, drawn by make-cloud-images.py): for its own windows,
// and as icons handed to the host's ribbon.
#pragma once

#include <wx/bitmap.h>

#include "tables/RibbonRecords.h"

namespace vx::fw {
class ResourceModule;
}

// The account button's icons are this size.
inline constexpr int kCloudAccountIconSize = 24;

vx::fw::ResourceModule& CloudResources();
// The picture, scaled to size x size when size is given; invalid when the plug-in has none.
wxBitmap CloudPicture(int id, int size = 0);
// Cell `index` of a strip of square cells as high as the strip.
wxBitmap CloudStripCell(int id, int index);
// A new icon of the host's ribbon at size x size, which the entry it is given to takes over; null
// when the picture or the host's image entries are missing.
AVRibbonIcon CloudRibbonIcon(int id, int size);
