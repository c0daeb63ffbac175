// The program's ribbon button: whether the user may put it on the quick-access toolbar is the
// creator's choice (yes by default), and copies keep that choice.
#pragma once

#include "ribbon/model/RibbonButton.h"

class CVxAVRibbonButton : public vx::ribbon::RibbonCloneable<CVxAVRibbonButton, vx::ribbon::RibbonButton> {
public:
    CVxAVRibbonButton() = default;
    CVxAVRibbonButton(std::uint32_t id, const std::wstring& text, int smallImage = -1, int largeImage = -1,
                      bool alwaysShowDescription = false);

    bool CanBeAddedToQAT() const override { return m_canBeAddedToQAT != 0; }
    void SetCanBeAddedToQAT(int flag) { m_canBeAddedToQAT = flag; }
    void CopyFrom(const vx::ribbon::RibbonElement& source) override;

private:
    int m_canBeAddedToQAT = 1;
};
