/*
 * Passes ribbon clicks and state queries on to the frame, converting between the ribbon's unsigned
 * ids and the routing's signed ones.
 */
#include "RibbonCommandLink.h"

void RibbonCommandLink::OnRibbonCommand(std::uint32_t id)
{
    m_frame.ExecuteCommand({static_cast<int>(id), vx::fw::CommandOrigin::Mouse});
}

void RibbonCommandLink::OnRibbonUpdate(vx::ribbon::RibbonCommandState& state)
{
    const vx::fw::CommandState answer = m_frame.QueryCommand(static_cast<int>(state.id));
    state.enabled = answer.IsEnabled();
    state.checked = answer.GetCheck() == vx::fw::CommandState::Checked;
    // A command that supplies no text leaves the button's label as it was.
    if (answer.GetText()) state.text = answer.GetText();
}
