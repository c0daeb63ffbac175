/*
 * Answers questions about modifier keys and mouse buttons, beeps, and hands out and sets cursors.
 * InstallSysEntries puts the functions in the "ZevaDori" table; each enters the program's module
 * scope and then asks the toolkit or the one shared CVxAVCursors object. A cursor handle is the
 * address of a wxCursor kept in that object's maps, so it stays usable after the call that
 * returned it.
 */
#include "CVxAVCursors.h"

#include <wx/cursor.h>
#include <wx/utils.h>

#include "HostTables.h"
#include "ProgramModuleScope.h"
#include "ui/HeldKeys.h"
#include "ui/ImageResources.h"
#include "TypedHostEntry.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr ASInt16 kModifierShift = 1;
constexpr ASInt16 kModifierControl = 2;
constexpr ASInt16 kModifierSpace = 0x40;

struct StandardCursorId {
    ASInt32 id;
    wxStockCursor stock;
};

constexpr StandardCursorId kStandardCursors[] = {
    {213, wxCURSOR_ARROW},    {221, wxCURSOR_CROSS},    {226, wxCURSOR_SIZING},   {244, wxCURSOR_SIZING},
    {228, wxCURSOR_SIZENESW}, {229, wxCURSOR_SIZEWE},   {230, wxCURSOR_SIZENS},   {231, wxCURSOR_SIZENWSE},
    {239, wxCURSOR_IBEAM},    {240, wxCURSOR_HAND},     {247, wxCURSOR_NO_ENTRY}, {258, wxCURSOR_WAIT},
};

ASInt16 AVSysGetModifiers_Internal()
{
    ProgramModuleScope scope;
    const vx::fw::HeldKeys held = vx::fw::HeldKeys::Now();
    // Each held key adds its own bit: Shift with Space gives 0x41, and no key gives 0.
    ASInt16 flags = 0;
    if (held.shift) flags |= kModifierShift;
    if (held.control) flags |= kModifierControl;
    if (held.space) flags |= kModifierSpace;
    return flags;
}

ASBool AVSysMouseIsStillDown_Internal()
{
    ProgramModuleScope scope;
    const wxMouseState mouse = wxGetMouseState();
    return mouse.LeftIsDown() || mouse.MiddleIsDown() || mouse.RightIsDown();
}

void AVSysBeep_Internal()
{
    ProgramModuleScope scope;
    wxBell();
}

AVCursor AVSysGetStandardCursor_Internal(ASInt32 id)
{
    ProgramModuleScope scope;
    return CVxAVCursors::Get().StandardCursor(id);
}

void AVSysSetCursor_Internal(AVCursor cursor)
{
    ProgramModuleScope scope;
    CVxAVCursors::Get().SetCursor(cursor);
}

AVCursor AVSysGetCursor_Internal()
{
    ProgramModuleScope scope;
    return CVxAVCursors::Get().Current();
}

}  // namespace

CVxAVCursors& CVxAVCursors::Get()
{
    static CVxAVCursors cursors;
    return cursors;
}

wxStockCursor CVxAVCursors::SystemCursorOf(ASInt32 id)
{
    for (const StandardCursorId& standard : kStandardCursors)
        if (standard.id == id) return standard.stock;
    // The table does not use wxCURSOR_NONE, so it can mark an id that is not a standard one.
    return wxCURSOR_NONE;
}

AVCursor CVxAVCursors::StandardCursor(ASInt32 id)
{
    const wxStockCursor stock = SystemCursorOf(id);
    if (stock == wxCURSOR_NONE) return ResourceCursor(id);
    // The first call makes an empty slot and fills it. Ids 226 and 244 both map to wxCURSOR_SIZING
    // and so give the same handle.
    std::unique_ptr<wxCursor>& cursor = m_cursors[stock];
    if (!cursor) cursor = std::make_unique<wxCursor>(stock);
    return reinterpret_cast<AVCursor>(cursor.get());
}

AVCursor CVxAVCursors::ResourceCursor(ASInt32 id)
{
    std::unique_ptr<wxCursor>& cursor = m_resourceCursors[id];
    if (!cursor) {
        const wxImage image = vx::fw::ImageResources::Image(vx::fw::ResourceKind::Cursor, id);
        if (!image.IsOk()) {
            // The lookup above has already added an empty slot, which is removed again. The
            // reference to it is dead afterwards, so the function must return at once.
            m_resourceCursors.erase(id);
            return nullptr;
        }
        cursor = std::make_unique<wxCursor>(image);
    }
    return reinterpret_cast<AVCursor>(cursor.get());
}

void CVxAVCursors::SetCursor(AVCursor cursor)
{
    if (cursor == m_current) return;
    m_current = cursor;
    // The handle must be the address of a living wxCursor, as StandardCursor returns it, because
    // it is cast back without a check.
    wxSetCursor(cursor ? *reinterpret_cast<wxCursor*>(cursor) : wxNullCursor);
}

void InstallSysEntries()
{
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVSysGetModifiers_Internal);
    VX_SET_TYPED_ENTRY(t, AVSysMouseIsStillDown_Internal);
    VX_SET_TYPED_ENTRY(t, AVSysBeep_Internal);
    VX_SET_TYPED_ENTRY(t, AVSysGetStandardCursor_Internal);
    VX_SET_TYPED_ENTRY(t, AVSysSetCursor_Internal);
    VX_SET_TYPED_ENTRY(t, AVSysGetCursor_Internal);
}
