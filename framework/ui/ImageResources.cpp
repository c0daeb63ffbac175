/*
 * Looks up resource bytes in a module and decodes them into wx objects. Image does the finding and
 * decoding for the other loaders, which pass its failure on as an invalid bitmap. Cursor differs
 * at both ends: standard ids are answered without a module, and a cursor that fails to load
 * becomes the arrow.
 */
#include "ui/ImageResources.h"

#include <wx/log.h>
#include <wx/mstream.h>

#include "model/ModuleState.h"

namespace vx::fw {

namespace {

wxStockCursor StandardCursor(int id)
{
    switch (id) {
    case 32512: return wxCURSOR_ARROW;
    case 32513: return wxCURSOR_IBEAM;
    case 32514: return wxCURSOR_WAIT;
    case 32515: return wxCURSOR_CROSS;
    case 32516: return wxCURSOR_CHAR;
    case 32642: return wxCURSOR_SIZENWSE;
    case 32643: return wxCURSOR_SIZENESW;
    case 32644: return wxCURSOR_SIZEWE;
    case 32645: return wxCURSOR_SIZENS;
    case 32646: return wxCURSOR_SIZING;
    case 32648: return wxCURSOR_NO_ENTRY;
    case 32649: return wxCURSOR_HAND;
    case 32650: return wxCURSOR_ARROWWAIT;
    case 32651: return wxCURSOR_QUESTION_ARROW;
    // Stands for "not a standard id" and sends Cursor on to the module.
    default: return wxCURSOR_NONE;
    }
}

}  // namespace

const ResourceModule* ImageResources::ModuleOr(const ResourceModule* module)
{
    return module ? module : ModuleState::Current();
}

wxImage ImageResources::Image(ResourceKind kind, int id, const ResourceModule* module)
{
    const ResourceModule* source = ModuleOr(module);
    // No module at all ends like a missing resource, with empty bytes and an invalid image.
    std::span<const std::uint8_t> bytes = source ? source->FindData(kind, id) : std::span<const std::uint8_t>();
    if (bytes.empty()) return wxImage();
    // The PNG handler stands for the whole set: once it is found, no more are registered.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage image;
    // Silences wx's messages about undecodable data until the return; callers see the failure in
    // the image.
    wxLogNull quiet;
    image.LoadFile(stream, kind == ResourceKind::Cursor ? wxBITMAP_TYPE_CUR : wxBITMAP_TYPE_ANY);
    if (!image.IsOk() && kind == ResourceKind::Cursor) {
        // The first attempt has read from its stream, so the second needs a fresh one at the start
        // of the bytes.
        wxMemoryInputStream again(bytes.data(), bytes.size());
        image.LoadFile(again, wxBITMAP_TYPE_ANY);
    }
    return image;
}

wxBitmap ImageResources::Bitmap(int id, const ResourceModule* module)
{
    wxImage image = Image(ResourceKind::Image, id, module);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

wxBitmap ImageResources::StripCell(int id, int index, const ResourceModule* module)
{
    const wxImage strip = Image(ResourceKind::Image, id, module);
    const int side = strip.IsOk() ? strip.GetHeight() : 0;
    // A strip 64 wide and 16 high has cells 0 to 3: index 3 ends at 64 and fits, index 4 would end
    // at 80.
    if (side <= 0 || index < 0 || (index + 1) * side > strip.GetWidth()) return wxBitmap();
    return wxBitmap(strip.GetSubImage(wxRect(index * side, 0, side, side)));
}

wxBitmap ImageResources::Icon(int id, const ResourceModule* module)
{
    wxImage image = Image(ResourceKind::Icon, id, module);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

wxCursor ImageResources::Cursor(int id, const ResourceModule* module)
{
    if (wxStockCursor stock = StandardCursor(id); stock != wxCURSOR_NONE) return wxCursor(stock);
    wxImage image = Image(ResourceKind::Cursor, id, module);
    return image.IsOk() ? wxCursor(image) : wxCursor(wxCURSOR_ARROW);
}

}  // namespace vx::fw
