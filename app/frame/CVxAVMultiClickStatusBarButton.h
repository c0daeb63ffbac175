// A status-bar button that turns the second press of a double click into a second command, so
// quick clicks on a previous/next button each count.
#pragma once

#include "ribbon/model/RibbonButton.h"

class CVxAVMultiClickStatusBarButton
    : public vx::ribbon::RibbonCloneable<CVxAVMultiClickStatusBarButton, vx::ribbon::RibbonButton> {
public:
    using RibbonCloneable::RibbonCloneable;

    bool TakesDoubleClickAsPress() const override { return true; }
};
