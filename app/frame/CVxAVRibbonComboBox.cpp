/*
 * Keeps a drop-down height in a preference cabinet. InitDropdownHeight reads it and sets the key
 * that OnChangeDropdownSize later writes under; without a key a resize is not stored. Exceptions
 * from the cabinet calls are logged and go no further.
 */
#include "CVxAVRibbonComboBox.h"

#include "VxGuard.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVRibbonComboBox";

Cab HeightsCabinet()
{
    return VX_ENTRY(gZevaDoriHFT, AVAppGetPreferenceCab_Internal)(CVxAVRibbonComboBox::kHeightsCabinet);
}

const char* KeyText(Atom key)
{
    return VX_ENTRY(gCoreHFT, Core_AtomToString)(key);
}

}  // namespace

CVxAVRibbonComboBox::CVxAVRibbonComboBox(std::uint32_t id, bool hasEdit, int width, const std::wstring& label)
    : RibbonCloneable(id, hasEdit, width, label, -1, false)
{
}

void CVxAVRibbonComboBox::InitDropdownHeight(Atom key)
{
    // Set before the read, so a box with no stored height yet can still save its first resize.
    m_heightKey = key;
    try {
        Cab cab = HeightsCabinet();
        if (!cab) return;
        const ASInt32 height = VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(cab, KeyText(key), -1);
        // -1 is the default passed above, so it stands for no entry and the box keeps its height.
        if (height != -1) SetDropDownHeight(height);
    } catch (...) {
        vx::LogHandledException(kSource, "CVxAVRibbonComboBox::InitDropdownHeight", __LINE__);
    }
}

void CVxAVRibbonComboBox::OnChangeDropdownSize(vx::ribbon::RibbonSize size)
{
    if (m_heightKey != kNoAtom) {
        try {
            if (Cab cab = HeightsCabinet()) VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(cab, KeyText(m_heightKey), size.height);
        } catch (...) {
            vx::LogHandledException(kSource, "CVxAVRibbonComboBox::OnChangeDropdownSize", __LINE__);
        }
    }
    // Outside the try block, so the base class gets the new size even when storing it threw.
    RibbonComboBox::OnChangeDropdownSize(size);
}

void CVxAVRibbonComboBox::CopyFrom(const vx::ribbon::RibbonElement& source)
{
    RibbonComboBox::CopyFrom(source);
    // The copy then stores its resizes under the same key as its source.
    if (const auto* combo = dynamic_cast<const CVxAVRibbonComboBox*>(&source)) m_heightKey = combo->m_heightKey;
}
