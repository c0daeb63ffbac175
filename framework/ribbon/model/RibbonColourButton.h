#pragma once

#include "RibbonButton.h"

namespace vx::ribbon {

// A button showing its selected colour; it drops a grid of colours with an optional automatic
// choice and an "other colours" choice that the view answers with a colour dialog.
class RibbonColourButton : public RibbonCloneable<RibbonColourButton, RibbonButton> {
public:
    RibbonColourButton();
    RibbonColourButton(std::uint32_t id, const std::wstring& text, int smallImage, RibbonColour colour);

    RibbonColour GetColour() const { return m_colour; }
    void SetColour(RibbonColour colour);
    // The user's pick from the popup: the colour is kept and the command fires.
    void PickColour(RibbonColour colour);

    int GetColumns() const { return m_columns; }
    void SetColumns(int columns) { m_columns = columns > 0 ? columns : 1; }
    RibbonSize GetBoxSize() const { return m_boxSize; }
    void SetBoxSize(RibbonSize size) { m_boxSize = size; }
    const std::vector<RibbonColour>& GetColours() const { return m_colours; }

    void EnableOtherButton(const std::wstring& label, const std::wstring& toolTip);
    bool HasOtherButton() const { return !m_otherLabel.empty(); }
    const std::wstring& GetOtherLabel() const { return m_otherLabel; }

    void EnableAutomaticButton(const std::wstring& label, RibbonColour colour, bool enable = true,
                               const std::wstring& toolTip = {}, bool onTop = true, bool border = true);
    bool HasAutomaticButton() const { return !m_automaticLabel.empty(); }
    const std::wstring& GetAutomaticLabel() const { return m_automaticLabel; }
    RibbonColour GetAutomaticColour() const { return m_automaticColour; }

    void CopyFrom(const RibbonElement& source) override;
    void OnDraw(RibbonCanvas& canvas) override;
    bool HasDropDown() const override { return true; }
    RibbonPopupKind GetPopupKind() const override { return RibbonPopupKind::ColourGrid; }

private:
    RibbonColour m_colour = RibbonColour::Rgb(0, 0, 0);
    int m_columns = 8;
    RibbonSize m_boxSize{22, 22};
    std::vector<RibbonColour> m_colours;
    std::wstring m_otherLabel;
    std::wstring m_otherToolTip;
    std::wstring m_automaticLabel;
    std::wstring m_automaticToolTip;
    RibbonColour m_automaticColour = RibbonColour::None();
    bool m_automaticOnTop = true;
    bool m_automaticBorder = true;
};

}  // namespace vx::ribbon
