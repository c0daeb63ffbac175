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

    RibbonImageList& GetImages() { return m_images; }
    const RibbonImageList& GetImages() const { return m_images; }
    // Cuts the strip into icons of the given width under a new group title.
    void AddGroup(const std::wstring& title, const RibbonImage& strip, int iconWidth);
    // Replaces every icon; names and data are per icon (shorter lists leave the rest empty).
    void ReplacePalette(const RibbonImageList& images, const std::vector<std::wstring>& names,
                        const std::vector<std::uintptr_t>& data);
    int GetItemCount() const { return m_images.Count(); }
    std::wstring GetItemName(int index) const;
    std::uintptr_t GetItemData(int index) const;

    int GetIconsInRow() const { return m_iconsInRow; }
    void SetIconsInRow(int count) { m_iconsInRow = count > 0 ? count : 1; }
    int GetSelectedItem() const { return m_selected; }
    void SelectItem(int index);
    // The user picked an item: select it and fire the command.
    virtual void OnPickItem(int index);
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
    bool ShowsIcons() const { return !m_buttonLook && ShowsLarge(); }
    int InlineRows() const;
    int FirstInlineItem() const;

    RibbonImageList m_images{{32, 32}};
    std::vector<Group> m_groups;
    std::vector<std::wstring> m_names;
    std::vector<std::uintptr_t> m_data;
    int m_iconsInRow = 4;
    int m_selected = -1;
    bool m_buttonLook = false;
};

}  // namespace vx::ribbon
