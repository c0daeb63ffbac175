#pragma once

#include <optional>

#include "RibbonElement.h"

namespace vx::ribbon {

// A command button; with sub-items it drops a menu, split into a command part and a menu
// part while it is also a default command.
class RibbonButton : public RibbonCloneable<RibbonButton, RibbonElement> {
public:
    RibbonButton() = default;
    RibbonButton(std::uint32_t id, const std::wstring& text, int smallImage = -1, int largeImage = -1,
                 bool alwaysShowDescription = false);

    bool IsAlwaysLarge() const override { return alwaysLarge_; }
    void SetAlwaysLarge(bool on) { alwaysLarge_ = on; }
    bool IsAlwaysShowDescription() const { return alwaysShowDescription_; }
    void SetAlwaysShowDescription(bool on) { alwaysShowDescription_ = on; }
    bool IsDefaultCommand() const { return defaultCommand_; }
    void SetDefaultCommand(bool on) { defaultCommand_ = on; }
    bool IsMenuRightAligned() const { return menuRightAligned_; }
    void SetMenuRightAligned(bool on) { menuRightAligned_ = on; }
    // Draws the button as a menu line (sub-items of another button).
    bool IsMenuLook() const { return menuLook_; }
    void SetMenuLook(bool on) { menuLook_ = on; }

    // An icon of its own replaces the one before it and takes precedence over the category lists.
    void SetIcon(const RibbonImage& icon) { icon_ = icon; }
    void ClearIcon() { icon_.reset(); }
    const RibbonImage* GetIcon() const { return icon_ ? &*icon_ : nullptr; }

    RibbonElement* AddSubItem(std::unique_ptr<RibbonElement> item, int index = -1);
    bool RemoveSubItem(int index);
    void RemoveAllSubItems();
    bool HasMenu() const { return !subItems_.empty(); }
    // Whether the button has an arrow part that opens a popup.
    virtual bool HasDropDown() const { return HasMenu(); }
    bool IsSplit() const { return HasDropDown() && defaultCommand_; }
    RibbonRect GetCommandRect() const;
    RibbonRect GetMenuRect() const;
    bool IsMenuAreaHighlighted() const { return menuAreaHighlighted_; }
    void SetMenuAreaHighlighted(bool on) { menuAreaHighlighted_ = on; }

    size_t GetChildCount() const override { return subItems_.size(); }
    RibbonElement* GetChild(size_t index) const override { return subItems_[index].get(); }
    void CopyFrom(const RibbonElement& source) override;

    bool CanBeLarge() const override;
    bool CanBeCompact() const override;
    RibbonSize GetRegularSize(RibbonCanvas& canvas) override;
    RibbonSize GetIntermediateSize(RibbonCanvas& canvas) override;
    RibbonSize GetCompactSize(RibbonCanvas& canvas) override;
    RibbonSize GetSize(RibbonCanvas& canvas) override;
    void OnDraw(RibbonCanvas& canvas) override;
    RibbonElement* HitTest(RibbonPoint point) override;
    RibbonPopupKind GetPopupKind() const override;
    RibbonClickAction OnClick(RibbonPoint point) override;

    // Drawing hooks; OnFillBackground answers the text colour (None = the default).
    virtual RibbonColour OnFillBackground(RibbonCanvas& canvas);
    virtual void OnDrawBorder(RibbonCanvas& canvas);
    virtual void DrawImage(RibbonCanvas& canvas, const RibbonRect& rect, bool large);
    virtual int DoDrawText(RibbonCanvas& canvas, const std::wstring& text, const RibbonRect& rect, unsigned format,
                           RibbonColour colour);
    virtual void OnCalcTextSize(RibbonCanvas& canvas);

protected:
    RibbonSize TextSize() const { return textSize_; }
    bool ShowsLarge() const { return GetMode() == RibbonElementMode::Large && !IsQATMode(); }
    bool ShowsText() const;
    const RibbonImage* ImageToShow(bool large) const;
    void DrawMenuArrow(RibbonCanvas& canvas, const RibbonRect& rect, RibbonColour colour);

private:
    bool alwaysLarge_ = false;
    bool alwaysShowDescription_ = false;
    bool defaultCommand_ = true;
    bool menuRightAligned_ = false;
    bool menuLook_ = false;
    bool menuAreaHighlighted_ = false;
    std::optional<RibbonImage> icon_;
    std::vector<std::unique_ptr<RibbonElement>> subItems_;
    RibbonSize textSize_;
};

}  // namespace vx::ribbon
