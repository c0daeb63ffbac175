// The program's combo box: the height the user gives its drop-down list is kept in the
// preference cabinet "kRibbonComboBoxHeights" under the text of a key atom, and applied again
// when the box is given the same key.
#pragma once

#include "ribbon/model/RibbonComboBox.h"
#include "VxTypes.h"

class CVxAVRibbonComboBox : public vx::ribbon::RibbonCloneable<CVxAVRibbonComboBox, vx::ribbon::RibbonComboBox> {
public:
    static constexpr const char* kHeightsCabinet = "kRibbonComboBoxHeights";

    CVxAVRibbonComboBox() = default;
    CVxAVRibbonComboBox(std::uint32_t id, bool hasEdit, int width, const std::wstring& label);

    // Remembers the key and applies the height stored under it, when there is one.
    void InitDropdownHeight(Atom key);
    void OnChangeDropdownSize(vx::ribbon::RibbonSize size) override;
    void CopyFrom(const vx::ribbon::RibbonElement& source) override;

private:
    Atom m_heightKey = kNoAtom;
};
