// The atom of a ribbon name ("AVRibbon:Home:Category", "AVRibbon:Hand:Btn" ...).
#pragma once

#include "VxTableCells.h"
#include "tables/CoreTable.h"

inline Atom RibbonAtom(const char* name)
{
    return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name);
}
