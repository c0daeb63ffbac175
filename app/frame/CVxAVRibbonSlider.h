// The status bar's zoom slider: a zoom button steps through the zoom steps, the thumb sets the
// zoom on the slider's scale. Holding a zoom button does not repeat.
#pragma once

#include "ribbon/model/RibbonSlider.h"

class CVxAVRibbonSlider : public vx::ribbon::RibbonCloneable<CVxAVRibbonSlider, vx::ribbon::RibbonSlider> {
public:
    CVxAVRibbonSlider() = default;
    CVxAVRibbonSlider(std::uint32_t id, int width) : RibbonCloneable(id, width) {}

    bool OnAutoRepeat() override { return IsEnabled(); }
    // Zooms the front document's page view by the pressed part or the thumb's position.
    virtual void ApplyToPageView();
};
