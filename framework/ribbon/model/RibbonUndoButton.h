#pragma once

#include "RibbonButton.h"

namespace vx::ribbon {

// A split button whose list shows the history; choosing the n-th entry acts on n actions.
class RibbonUndoButton : public RibbonCloneable<RibbonUndoButton, RibbonButton> {
public:
    RibbonUndoButton() = default;
    RibbonUndoButton(std::uint32_t id, const std::wstring& text, int smallImage = -1, int largeImage = -1)
        : RibbonCloneable(id, text, smallImage, largeImage)
    {
    }

    void AddUndoAction(const std::wstring& text) { m_actions.push_back(text); }
    void CleanUpUndoList()
    {
        m_actions.clear();
        m_selected = 0;
    }
    const std::vector<std::wstring>& GetActions() const { return m_actions; }
    // How many actions the last choice covers (1 for a click on the button itself).
    int GetActionNumber() const { return m_selected; }
    // The texts under the list: one action, and a format with one %d for several.
    void SetListTexts(const std::wstring& one, const std::wstring& several);
    std::wstring GetListText(int count) const;
    // The user chose the first count entries of the list.
    void ChooseActions(int count);

    bool HasDropDown() const override { return !m_actions.empty(); }
    RibbonPopupKind GetPopupKind() const override { return RibbonPopupKind::UndoList; }
    void CopyFrom(const RibbonElement& source) override;
    void NotifyCommand() override;

private:
    std::vector<std::wstring> m_actions;
    int m_selected = 0;
    std::wstring m_oneText = L"Undo 1 Action";
    std::wstring m_severalText = L"Undo %d Actions";
};

}  // namespace vx::ribbon
