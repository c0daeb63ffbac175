#pragma once

#include <cstdint>

#include "RibbonEdit.h"

namespace vx::ribbon {

// A drop-down list of texts with data; with an edit part the user may also type, and typing
// can complete from the items.
class RibbonComboBox : public RibbonCloneable<RibbonComboBox, RibbonEdit> {
public:
    struct Item {
        std::wstring text;
        std::uintptr_t data = 0;
    };

    RibbonComboBox() = default;
    RibbonComboBox(std::uint32_t id, bool hasEdit, int width, const std::wstring& label = {}, int smallImage = -1,
                   bool sorted = false);

    bool HasEditBox() const { return m_hasEdit; }
    int AddItem(const std::wstring& text, std::uintptr_t data = 0);
    int GetCount() const { return static_cast<int>(m_items.size()); }
    const Item* GetItem(int index) const;
    std::uintptr_t GetItemData(int index) const;
    void RemoveAllItems();
    int FindItem(const std::wstring& text) const;
    bool SelectItem(int index);
    bool SelectItem(const std::wstring& text);
    bool SelectItemByData(std::uintptr_t data);
    int GetCurSel() const { return m_curSel; }

    int GetDropDownHeight() const { return m_dropDownHeight; }
    void SetDropDownHeight(int height) { m_dropDownHeight = height; }
    bool IsResizeDropDownList() const { return m_resizable; }
    void EnableDropDownListResize(bool on) { m_resizable = on; }
    bool IsAutoComplete() const { return m_autoComplete; }
    void EnableAutoComplete(bool on) { m_autoComplete = on; }
    // First item that starts with the typed text (case-insensitive), -1 when none.
    int FindCompletion(const std::wstring& prefix) const;

    // The user picked an item in the list: select it and fire the command.
    virtual void OnSelectItem(int index);
    // The user resized the list.
    virtual void OnChangeDropdownSize(RibbonSize size) { m_dropDownHeight = size.height; }

    RibbonPopupKind GetPopupKind() const override { return RibbonPopupKind::List; }
    void CopyFrom(const RibbonElement& source) override;
    RibbonSize GetIntermediateSize(RibbonCanvas& canvas) override;
    void OnDraw(RibbonCanvas& canvas) override;
    RibbonClickAction OnClick(RibbonPoint point) override;
    RibbonRect GetDropButtonRect() const;
    RibbonRect GetFieldRect() const override;

private:
    bool m_hasEdit = false;
    bool m_sorted = false;
    std::vector<Item> m_items;
    int m_curSel = -1;
    int m_dropDownHeight = 200;
    bool m_resizable = true;
    bool m_autoComplete = false;
};

}  // namespace vx::ribbon
