/*
 * Turns a colour scheme command into the ribbon style at the same distance from the white scheme's
 * command, and writes the look's value to the user's registry settings.
 */
#include "CVxAVColorScheme.h"

#include "RegistryStore.h"
#include "Registry/QzRegistryPath.h"
#include "ProgramCommandIds.h"

vx::ribbon::RibbonVisualStyle CVxAVColorScheme::StyleOf(int command)
{
    // The styles must stay in the order of the commands: white gives style 0, the next command
    // style 1.
    return static_cast<vx::ribbon::RibbonVisualStyle>(Clamped(command) - ProgramCommandIds::kColorSchemeWhite);
}

void CVxAVColorScheme::StoreApplicationLook(int command)
{
    vx::RegistryStore(vx::RegistryRoot::CurrentUser)
        .SetValue(QzRegistryPathOf(kQzRegBCG), L"ApplicationLook", vx::RegistryValue::FromDWord(static_cast<uint32_t>(command)));
}
