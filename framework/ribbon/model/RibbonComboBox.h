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

    bool HasEditBox() const { return hasEdit_; }
    bool IsSorted() const { return sorted_; }
    int AddItem(const std::wstring& text, std::uintptr_t data = 0);
    int GetCount() const { return static_cast<int>(items_.size()); }
    const Item* GetItem(int index) const;
    std::uintptr_t GetItemData(int index) const;
    bool DeleteItem(int index);
    void RemoveAllItems();
    int FindItem(const std::wstring& text) const;
    bool SelectItem(int index);
    bool SelectItem(const std::wstring& text);
    bool SelectItemByData(std::uintptr_t data);
    int GetCurSel() const { return curSel_; }

    int GetDropDownHeight() const { return dropDownHeight_; }
    void SetDropDownHeight(int height) { dropDownHeight_ = height; }
    bool IsResizeDropDownList() const { return resizable_; }
    void EnableDropDownListResize(bool on) { resizable_ = on; }
    bool IsAutoComplete() const { return autoComplete_; }
    void EnableAutoComplete(bool on) { autoComplete_ = on; }
    // First item that starts with the typed text (case-insensitive), -1 when none.
    int FindCompletion(const std::wstring& prefix) const;

    // The user picked an item in the list: select it and fire the command.
    virtual void OnSelectItem(int index);
    // The user resized the list.
    virtual void OnChangeDropdownSize(RibbonSize size) { dropDownHeight_ = size.height; }

    RibbonPopupKind GetPopupKind() const override { return RibbonPopupKind::List; }
    void CopyFrom(const RibbonElement& source) override;
    RibbonSize GetIntermediateSize(RibbonCanvas& canvas) override;
    void OnDraw(RibbonCanvas& canvas) override;
    RibbonClickAction OnClick(RibbonPoint point) override;
    RibbonRect GetDropButtonRect() const;
    RibbonRect GetFieldRect() const override;

private:
    bool hasEdit_ = false;
    bool sorted_ = false;
    std::vector<Item> items_;
    int curSel_ = -1;
    int dropDownHeight_ = 200;
    bool resizable_ = true;
    bool autoComplete_ = false;
};

}  // namespace vx::ribbon
