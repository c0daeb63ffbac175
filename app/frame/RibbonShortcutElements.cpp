/*
 * Translates between element names and command ids, answering -1 or kNoAtom when nothing fits.
 */
#include "RibbonShortcutElements.h"

#include "CVxAVRibbonBar.h"

ASInt32 RibbonShortcutElements::CommandOfElement(Atom name) const
{
    const CVxAVElementResource* record = m_bar.FindElement(name);
    // An element without a command id counts as not found.
    if (!record || record->commandId == vx::ribbon::RibbonElement::kNoId) return -1;
    return static_cast<ASInt32>(record->commandId);
}

Atom RibbonShortcutElements::ElementOfCommand(ASInt32 command) const
{
    // Tested before the cast, which would make 4294967295 of -1.
    if (command < 0) return kNoAtom;
    const auto id = static_cast<std::uint32_t>(command);
    const CVxAVElementResource* record = m_bar.FindElementByID(id);
    if (!record) record = m_bar.FindBackstageByID(id);
    return record ? record->name : kNoAtom;
}
