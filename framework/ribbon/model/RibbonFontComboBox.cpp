/*
 * Keeps a combo box's items as a sorted list of distinct font names, along with the font filter
 * values that its copies inherit.
 */
#include "RibbonFontComboBox.h"

#include <algorithm>

namespace vx::ribbon {

RibbonFontComboBox::RibbonFontComboBox(std::uint32_t id, int fontTypes, int charSet, int pitchAndFamily, int width)
    : RibbonCloneable(id, true, width, {}, -1, true),
      m_fontTypes(fontTypes),
      m_charSet(charSet),
      m_pitchAndFamily(pitchAndFamily)
{
    EnableAutoComplete(true);
}

void RibbonFontComboBox::SetFontNames(std::vector<std::wstring> names)
{
    const std::wstring typed = GetEditText();
    // Sorting comes first because std::unique drops only adjacent duplicates.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    RemoveAllItems();
    for (const auto& name : names) AddItem(name);
    // The text was copied before the items were removed; a name that can't be selected goes back
    // as plain edit text.
    if (!SelectItem(typed)) SetEditText(typed);
}

void RibbonFontComboBox::CopyFrom(const RibbonElement& source)
{
    RibbonComboBox::CopyFrom(source);
    const auto* font = dynamic_cast<const RibbonFontComboBox*>(&source);
    if (!font) return;
    m_fontTypes = font->m_fontTypes;
    m_charSet = font->m_charSet;
    m_pitchAndFamily = font->m_pitchAndFamily;
}

}  // namespace vx::ribbon
