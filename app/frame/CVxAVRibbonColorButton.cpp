/*
 * Sets up a colour button entirely in its constructor: the grid and the other-colours button for
 * every type, then an automatic button chosen by the type.
 */
#include "CVxAVRibbonColorButton.h"

#include "host/ProgramModuleScope.h"
#include "ProgramStringIds.h"
#include "model/ModuleState.h"

using vx::ribbon::RibbonColour;

CVxAVRibbonColorButton::CVxAVRibbonColorButton(std::uint32_t id, const std::wstring& text, RibbonColour colour,
                                               int type)
    : RibbonCloneable(id, text, -1, colour)
{
    // Lives until the constructor returns, so it spans every string lookup below.
    ProgramModuleScope scope;
    SetColumns(10);
    SetBoxSize({16, 16});
    SetDefaultCommand(false);
    const std::wstring more = vx::fw::ModuleState::String(ProgramStringIds::kMoreColours);
    EnableOtherButton(more, more);
    // A type of 0 matches neither branch and adds no automatic button.
    if (type == kNoColorType)
        EnableAutomaticButton(vx::fw::ModuleState::String(ProgramStringIds::kNoColour), RibbonColour::None(), true, {},
                              true, false);
    else if (type == kAutomaticType)
        EnableAutomaticButton(vx::fw::ModuleState::String(ProgramStringIds::kAutomaticColour),
                              RibbonColour::Rgb(0, 0, 0), true, {}, true, false);
}
