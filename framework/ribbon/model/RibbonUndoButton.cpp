/*
 * Keeps the history texts and how many actions the last choice covers, then notifies through the
 * plain button.
 */
#include "RibbonUndoButton.h"

namespace vx::ribbon {

void RibbonUndoButton::SetListTexts(const std::wstring& one, const std::wstring& several)
{
    m_oneText = one;
    m_severalText = several;
}

std::wstring RibbonUndoButton::GetListText(int count) const
{
    if (count == 1) return m_oneText;
    std::wstring text = m_severalText;
    const auto at = text.find(L"%d");
    // Replaces only the first %d; a text without one is returned as it is.
    if (at != std::wstring::npos) text.replace(at, 2, std::to_wstring(count));
    return text;
}

void RibbonUndoButton::ChooseActions(int count)
{
    if (count <= 0 || static_cast<size_t>(count) > m_actions.size()) return;
    m_selected = count;
    // Must call the base version: this class's own NotifyCommand would set the count back to 1.
    RibbonButton::NotifyCommand();
}

void RibbonUndoButton::CopyFrom(const RibbonElement& source)
{
    RibbonButton::CopyFrom(source);
    const auto* undo = dynamic_cast<const RibbonUndoButton*>(&source);
    if (!undo) return;
    m_actions = undo->m_actions;
    m_oneText = undo->m_oneText;
    m_severalText = undo->m_severalText;
}

void RibbonUndoButton::NotifyCommand()
{
    // A click on the button itself acts on the latest action only.
    m_selected = 1;
    RibbonButton::NotifyCommand();
}

}  // namespace vx::ribbon
