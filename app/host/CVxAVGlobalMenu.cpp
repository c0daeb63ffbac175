/*
 * Builds the menu of selection commands through the host's own menu entries: it makes the menu,
 * fills it with one item per command, and then puts it into the menu bar. Items and menu are
 * released here once they have been added.
 */
#include "CVxAVGlobalMenu.h"

#include <cstring>
#include <string>

#include "ProgramModuleScope.h"
#include "ProgramStringIds.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/QzOwnerIdentity.h"
#include "model/ModuleState.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// The order here is the order in the menu.
constexpr const char* kCommands[] = {"Selection:SelectAll", "Selection:DeselectAll", "Selection:Cut",
                                     "Selection:Copy",      "Selection:Paste",       "Selection:Delete"};

// The command name serves as the item's name and also finds its command id. Deselect all is the
// one command that brings its own title, from the program's strings; the others pass an empty one.
AVMenuItem NewItem(const char* command)
{
    const ASInt32 id = VX_ENTRY(gZevaDoriHFT, AVAppGetCommandIDByName_Internal)(
        VX_ENTRY(gCoreHFT, Core_AtomFromString)(command));
    void* owner = QzGetOwnerIdentity();
    if (std::strcmp(command, "Selection:DeselectAll") != 0)
        return VX_ENTRY(gZevaDoriHFT, AVMenuItemNewFromID_Internal)("", command, nullptr, 0, 0, nullptr, owner, id);
    const CCT2ASText title(vx::fw::ModuleState::String(ProgramStringIds::kDeselectAll).c_str());
    return VX_ENTRY(gZevaDoriHFT, AVMenuItemNewFromIDWithASText_Internal)(title.Get(), command, nullptr, 0, 0, 0,
                                                                         nullptr, owner, id);
}

}  // namespace

void CVxAVGlobalMenu::Create()
{
    ProgramModuleScope scope;
    AVMenu menu = VX_ENTRY(gZevaDoriHFT, AVMenuNew_Internal)(kName, kName, 0);
    if (!menu) return;
    // Positions count from 1, so select all goes in at 1 and delete at 6.
    for (ASInt32 position = 1; const char* command : kCommands) {
        AVMenuItem item = NewItem(command);
        VX_ENTRY(gZevaDoriHFT, AVMenuAddMenuItem_Internal)(menu, item, position++);
        VX_ENTRY(gZevaDoriHFT, AVMenuItemRelease_Internal)(item);
    }
    // Index 0 puts the menu before those already in the bar; in an empty bar it is simply the
    // first.
    VX_ENTRY(gZevaDoriHFT, AVMenubarAddMenu_Internal)(menu, 0);
    VX_ENTRY(gZevaDoriHFT, AVMenuRelease_Internal)(menu);
}
