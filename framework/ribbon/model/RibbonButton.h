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

    bool IsAlwaysLarge() const override { return m_alwaysLarge; }
    // With its text beside its image, the button shows its caption in bold over its description
    // (on up to two lines) when it was made to always show the description and has one.
    bool ShowsDescription() const { return m_alwaysShowDescription && !GetDescription().empty(); }
    void SetDefaultCommand(bool on) { m_defaultCommand = on; }
    bool IsMenuRightAligned() const { return m_menuRightAligned; }
    // Draws the button as a menu line (sub-items of another button).
    bool IsMenuLook() const { return m_menuLook; }
    void SetMenuLook(bool on) { m_menuLook = on; }

    // An icon of its own replaces the one before it and takes precedence over the category lists.
    void SetIcon(const RibbonImage& icon) { m_icon = icon; }
    void ClearIcon() { m_icon.reset(); }
    const RibbonImage* GetIcon() const { return m_icon ? &*m_icon : nullptr; }

    RibbonElement* AddSubItem(std::unique_ptr<RibbonElement> item, int index = -1);
    bool RemoveSubItem(int index);
    void RemoveAllSubItems();
    bool HasMenu() const { return !m_subItems.empty(); }
    // Whether the button has an arrow part that opens a popup.
    virtual bool HasDropDown() const { return HasMenu(); }
    bool IsSplit() const { return HasDropDown() && m_defaultCommand; }
    RibbonRect GetCommandRect() const;
    RibbonRect GetMenuRect() const;
    bool IsMenuAreaHighlighted() const { return m_menuAreaHighlighted; }
    void SetMenuAreaHighlighted(bool on) { m_menuAreaHighlighted = on; }

    size_t GetChildCount() const override { return m_subItems.size(); }
    RibbonElement* GetChild(size_t index) const override { return m_subItems[index].get(); }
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
    RibbonSize TextSize() const { return m_textSize; }
    void SetTextSize(RibbonSize size) { m_textSize = size; }
    bool ShowsLarge() const { return GetMode() == RibbonElementMode::Large && !IsQATMode(); }
    bool ShowsText() const;
    const RibbonImage* ImageToShow(bool large) const;
    void DrawMenuArrow(RibbonCanvas& canvas, const RibbonRect& rect, RibbonColour colour);

private:
    // The description's lines at the width, broken between words.
    static int WrappedLineCount(RibbonCanvas& canvas, const std::wstring& text, int width);
    void CalcDescribedTextSize(RibbonCanvas& canvas);
    void DrawDescribedText(RibbonCanvas& canvas, const RibbonRect& rect, RibbonColour colour);

    bool m_alwaysLarge = false;
    bool m_alwaysShowDescription = false;
    bool m_defaultCommand = true;
    bool m_menuRightAligned = false;
    bool m_menuLook = false;
    bool m_menuAreaHighlighted = false;
    std::optional<RibbonImage> m_icon;
    std::vector<std::unique_ptr<RibbonElement>> m_subItems;
    RibbonSize m_textSize;
};

}  // namespace vx::ribbon
