// Images, icons and cursors from a resource module (the current one unless given), decoded
// from the formats wx reads (PNG, BMP, ICO, CUR, GIF ...).
#pragma once

#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/image.h>

#include "model/ResourceModule.h"

namespace vx::fw {

class ImageResources {
public:
    // Invalid images when the module has no such resource or it does not decode.
    static wxImage Image(ResourceKind kind, int id, const ResourceModule* module = nullptr);
    static wxBitmap Bitmap(int id, const ResourceModule* module = nullptr);
    static wxBitmap Icon(int id, const ResourceModule* module = nullptr);
    // The index-th square cell, counted from the left, of an image strip as high as its cells;
    // invalid when the strip has no such cell.
    static wxBitmap StripCell(int id, int index, const ResourceModule* module = nullptr);
    // Standard cursor ids (the classic 32512 ... 32651) and the module's own cursors, whose
    // hot spot comes from the cursor file.
    static wxCursor Cursor(int id, const ResourceModule* module = nullptr);

private:
    static const ResourceModule* ModuleOr(const ResourceModule* module);
};

}  // namespace vx::fw
