#include "RibbonUndoButton.h"

namespace vx::ribbon {

void RibbonUndoButton::SetListTexts(const std::wstring& one, const std::wstring& several)
{
    oneText_ = one;
    severalText_ = several;
}

std::wstring RibbonUndoButton::GetListText(int count) const
{
    if (count == 1) return oneText_;
    std::wstring text = severalText_;
    const auto at = text.find(L"%d");
    if (at != std::wstring::npos) text.replace(at, 2, std::to_wstring(count));
    return text;
}

void RibbonUndoButton::ChooseActions(int count)
{
    if (count <= 0 || static_cast<size_t>(count) > actions_.size()) return;
    selected_ = count;
    RibbonButton::NotifyCommand();
}

void RibbonUndoButton::CopyFrom(const RibbonElement& source)
{
    RibbonButton::CopyFrom(source);
    const auto* undo = dynamic_cast<const RibbonUndoButton*>(&source);
    if (!undo) return;
    actions_ = undo->actions_;
    oneText_ = undo->oneText_;
    severalText_ = undo->severalText_;
}

void RibbonUndoButton::NotifyCommand()
{
    // A click on the button itself acts on the latest action only.
    selected_ = 1;
    RibbonButton::NotifyCommand();
}

}  // namespace vx::ribbon
