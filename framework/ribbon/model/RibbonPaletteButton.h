#pragma once

#include <cstdint>

#include "RibbonButton.h"
#include "RibbonImageList.h"

namespace vx::ribbon {

// A gallery: icons in titled groups, shown in the panel as rows of icons (or as a plain button)
// and in full in a popup.
class RibbonPaletteButton : public RibbonCloneable<RibbonPaletteButton, RibbonButton> {
public:
    struct Group {
        std::wstring title;
        int first = 0;
        int count = 0;
    };

    RibbonPaletteButton() = default;
    RibbonPaletteButton(std::uint32_t id, const std::wstring& text, int smallImage = -1, int largeImage = -1,
                        RibbonSize iconSize = {32, 32});

    RibbonImageList& GetImages() { return images_; }
    const RibbonImageList& GetImages() const { return images_; }
    // Cuts the strip into icons of the given width under a new group title.
    void AddGroup(const std::wstring& title, const RibbonImage& strip, int iconWidth);
    // Replaces every icon; names and data are per icon (shorter lists leave the rest empty).
    void ReplacePalette(const RibbonImageList& images, const std::vector<std::wstring>& names,
                        const std::vector<std::uintptr_t>& data);
    const std::vector<Group>& GetGroups() const { return groups_; }
    int GetItemCount() const { return images_.Count(); }
    std::wstring GetItemName(int index) const;
    std::uintptr_t GetItemData(int index) const;

    int GetIconsInRow() const { return iconsInRow_; }
    void SetIconsInRow(int count) { iconsInRow_ = count > 0 ? count : 1; }
    int GetSelectedItem() const { return selected_; }
    void SelectItem(int index);
    // The user picked an item: select it and fire the command.
    virtual void OnPickItem(int index);
    bool IsButtonLook() const { return buttonLook_; }
    void SetButtonLook(bool on) { buttonLook_ = on; }
    // Called before the popup opens; answering false keeps it closed.
    virtual bool OnShowPopupMenu() { return true; }
    RibbonRect GetIconRect(int index) const;

    bool HasDropDown() const override { return true; }
    RibbonPopupKind GetPopupKind() const override { return RibbonPopupKind::Gallery; }
    void CopyFrom(const RibbonElement& source) override;
    RibbonSize GetRegularSize(RibbonCanvas& canvas) override;
    void OnDraw(RibbonCanvas& canvas) override;
    RibbonClickAction OnClick(RibbonPoint point) override;

private:
    bool ShowsIcons() const { return !buttonLook_ && ShowsLarge(); }
    int InlineRows() const;
    int FirstInlineItem() const;

    RibbonImageList images_{{32, 32}};
    std::vector<Group> groups_;
    std::vector<std::wstring> names_;
    std::vector<std::uintptr_t> data_;
    int iconsInRow_ = 4;
    int selected_ = -1;
    bool buttonLook_ = false;
};

}  // namespace vx::ribbon
