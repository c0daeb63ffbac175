/*
 * Constructs the button and makes copies keep the source's quick-access toolbar flag.
 */
#include "CVxAVRibbonButton.h"

CVxAVRibbonButton::CVxAVRibbonButton(std::uint32_t id, const std::wstring& text, int smallImage, int largeImage,
                                     bool alwaysShowDescription)
    : RibbonCloneable(id, text, smallImage, largeImage, alwaysShowDescription)
{
}

void CVxAVRibbonButton::CopyFrom(const vx::ribbon::RibbonElement& source)
{
    RibbonButton::CopyFrom(source);
    // A source of another class has no such flag, so this button's own value stays.
    if (const auto* button = dynamic_cast<const CVxAVRibbonButton*>(&source))
        m_canBeAddedToQAT = button->m_canBeAddedToQAT;
}
