#pragma once

#include "RibbonComboBox.h"

namespace vx::ribbon {

// A combo box of font face names; the view fills it from the system's fonts.
class RibbonFontComboBox : public RibbonCloneable<RibbonFontComboBox, RibbonComboBox> {
public:
    RibbonFontComboBox() = default;
    RibbonFontComboBox(std::uint32_t id, int fontTypes, int charSet, int pitchAndFamily, int width);

    int GetFontTypes() const { return fontTypes_; }
    int GetCharSet() const { return charSet_; }
    int GetPitchAndFamily() const { return pitchAndFamily_; }
    // Replaces the items by the names, sorted, keeping the typed text.
    void SetFontNames(std::vector<std::wstring> names);
    bool HasFontNames() const { return GetCount() > 0; }

    void CopyFrom(const RibbonElement& source) override;

private:
    int fontTypes_ = 0;
    int charSet_ = 0;
    int pitchAndFamily_ = 0;
};

}  // namespace vx::ribbon
