#pragma once

#include "RibbonComboBox.h"

namespace vx::ribbon {

// A combo box of font face names; the view fills it from the system's fonts of the kinds, the
// character set and the pitch and family given (the values of a Windows logical font).
class RibbonFontComboBox : public RibbonCloneable<RibbonFontComboBox, RibbonComboBox> {
public:
    RibbonFontComboBox() = default;
    RibbonFontComboBox(std::uint32_t id, int fontTypes, int charSet, int pitchAndFamily, int width);

    // Replaces the items by the names, sorted, keeping the typed text.
    void SetFontNames(std::vector<std::wstring> names);
    bool HasFontNames() const { return GetCount() > 0; }
    int GetFontTypes() const { return m_fontTypes; }
    int GetCharSet() const { return m_charSet; }
    int GetPitchAndFamily() const { return m_pitchAndFamily; }

    void CopyFrom(const RibbonElement& source) override;

private:
    int m_fontTypes = 0;
    int m_charSet = 0;
    int m_pitchAndFamily = 0;
};

}  // namespace vx::ribbon
