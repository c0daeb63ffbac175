/*
 * Finds the program's command id for a command that a plug-in names by atom. A fixed table pairs
 * names with ids, and the lookup turns the table's names into atoms, in table order, until one
 * equals the atom it was given.
 */
#include "CVxAVCommandIds.h"

#include "VxTableCells.h"
#include "tables/CoreTable.h"
#include "ProgramCommandIds.h"

namespace {

struct NamedCommand {
    const char* name;
    ASInt32 id;
};

// "Toogle" is the name plug-ins use.
constexpr NamedCommand kCommands[] = {
    {"Hand", ProgramCommandIds::kHandTool}, {"ZoomIn", ProgramCommandIds::kZoomIn},
    {"ZoomOut", ProgramCommandIds::kZoomOut}, {"NextPage", ProgramCommandIds::kNextPage},
    {"PreviousPage", ProgramCommandIds::kPreviousPage}, {"Properties", ProgramCommandIds::kProperties},
    {"Delete", ProgramCommandIds::kDelete}, {"Toogle", ProgramCommandIds::kToggle},
    {"ResetLocation", ProgramCommandIds::kResetLocation}, {"AddNote", ProgramCommandIds::kAddNote},
    {"AddBookmark", ProgramCommandIds::kAddBookmark}, {"Print", ProgramCommandIds::kPrint},
    {"Search", ProgramCommandIds::kFocusFindBox}, {"Selection:Cut", ProgramCommandIds::kCut},
    {"Selection:Copy", ProgramCommandIds::kCopy}, {"Selection:Paste", ProgramCommandIds::kPaste},
    {"Selection:SelectAll", ProgramCommandIds::kSelectAll}, {"Selection:DeselectAll", ProgramCommandIds::kClear},
    {"Selection:Delete", ProgramCommandIds::kDeleteSelection}, {"AnnotReply", ProgramCommandIds::kAnnotReply},
    {"ToggleCommentList", ProgramCommandIds::kToggleCommentList}, {"AnnotDefaultProps", ProgramCommandIds::kAnnotDefaultProps},
};

}  // namespace

ASInt32 CVxAVCommandIds::ByName(Atom name)
{
    // Equal strings share one atom, so comparing atoms compares whole names. The atom of
    // "Selection:Cut" gives kCut, while that of a bare "Cut" equals no entry.
    for (const NamedCommand& command : kCommands)
        if (VX_ENTRY(gCoreHFT, Core_AtomFromString)(command.name) == name) return command.id;
    // -1 stands for no command, so no table entry may use it as an id.
    return -1;
}
