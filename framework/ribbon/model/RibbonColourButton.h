#pragma once

#include "RibbonButton.h"

namespace vx::ribbon {

// A button showing its selected colour; it drops a grid of colours with an optional automatic
// choice and an "other colours" choice that the view answers with a colour dialog.
class RibbonColourButton : public RibbonCloneable<RibbonColourButton, RibbonButton> {
public:
    RibbonColourButton();
    RibbonColourButton(std::uint32_t id, const std::wstring& text, int smallImage, RibbonColour colour);

    RibbonColour GetColour() const { return colour_; }
    void SetColour(RibbonColour colour);
    // The user's pick from the popup: the colour is kept and the command fires.
    void PickColour(RibbonColour colour);

    int GetColumns() const { return columns_; }
    void SetColumns(int columns) { columns_ = columns > 0 ? columns : 1; }
    RibbonSize GetBoxSize() const { return boxSize_; }
    void SetBoxSize(RibbonSize size) { boxSize_ = size; }
    const std::vector<RibbonColour>& GetColours() const { return colours_; }
    void SetColours(const std::vector<RibbonColour>& colours) { colours_ = colours; }

    void EnableOtherButton(const std::wstring& label, const std::wstring& toolTip);
    bool HasOtherButton() const { return !otherLabel_.empty(); }
    const std::wstring& GetOtherLabel() const { return otherLabel_; }
    const std::wstring& GetOtherToolTip() const { return otherToolTip_; }

    void EnableAutomaticButton(const std::wstring& label, RibbonColour colour, bool enable = true,
                               const std::wstring& toolTip = {}, bool onTop = true, bool border = true);
    bool HasAutomaticButton() const { return !automaticLabel_.empty(); }
    const std::wstring& GetAutomaticLabel() const { return automaticLabel_; }
    RibbonColour GetAutomaticColour() const { return automaticColour_; }
    bool IsAutomaticOnTop() const { return automaticOnTop_; }
    bool HasAutomaticBorder() const { return automaticBorder_; }

    void CopyFrom(const RibbonElement& source) override;
    void OnDraw(RibbonCanvas& canvas) override;
    bool HasDropDown() const override { return true; }
    RibbonPopupKind GetPopupKind() const override { return RibbonPopupKind::ColourGrid; }

private:
    RibbonColour colour_ = RibbonColour::Rgb(0, 0, 0);
    int columns_ = 8;
    RibbonSize boxSize_{22, 22};
    std::vector<RibbonColour> colours_;
    std::wstring otherLabel_;
    std::wstring otherToolTip_;
    std::wstring automaticLabel_;
    std::wstring automaticToolTip_;
    RibbonColour automaticColour_ = RibbonColour::None();
    bool automaticOnTop_ = true;
    bool automaticBorder_ = true;
};

}  // namespace vx::ribbon
