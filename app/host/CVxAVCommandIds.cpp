#include "CVxAVCommandIds.h"

#include "VxTableCells.h"
#include "tables/CoreTable.h"

namespace {

struct NamedCommand {
    const char* name;
    ASInt32 id;
};

// "Toogle" is the name plug-ins use.
constexpr NamedCommand kCommands[] = {
    {"Hand", 33092},          {"ZoomIn", 33013},          {"ZoomOut", 33014},
    {"NextPage", 32855},      {"PreviousPage", 32853},    {"Properties", 109},
    {"Delete", 110},          {"Toogle", 111},            {"ResetLocation", 113},
    {"AddNote", 32892},       {"AddBookmark", 115},       {"Print", 57607},
    {"Search", 33078},        {"Selection:Cut", 57635},   {"Selection:Copy", 57634},
    {"Selection:Paste", 57637}, {"Selection:SelectAll", 57642}, {"Selection:DeselectAll", 57632},
    {"Selection:Delete", 33105}, {"AnnotReply", 329},     {"ToggleCommentList", 331},
    {"AnnotDefaultProps", 332},
};

}  // namespace

ASInt32 CVxAVCommandIds::ByName(Atom name)
{
    for (const NamedCommand& command : kCommands)
        if (VX_ENTRY(gCoreHFT, Core_AtomFromString)(command.name) == name) return command.id;
    return -1;
}
