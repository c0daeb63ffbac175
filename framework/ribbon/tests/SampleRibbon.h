#pragma once

#include "ribbon/model/RibbonBar.h"
#include "ribbon/model/RibbonComboBox.h"
#include "ribbon/model/RibbonEdit.h"
#include "ribbon/model/RibbonHyperlink.h"
#include "ribbon/model/RibbonPaletteButton.h"
#include "ribbon/model/RibbonSlider.h"
#include "SampleCommandIds.h"

namespace vx::ribbon::test {

// A ribbon like the program's: File button, Home and Edit categories, a context category,
// and one of most element kinds, with drawn icons.
struct SampleRibbon {
    static constexpr std::uint32_t kFindIconRgb = 0x107C10;

    SampleRibbon();

    RibbonBar bar;
    RibbonCategory* home = nullptr;
    RibbonCategory* edit = nullptr;
    RibbonCategory* format = nullptr;
    RibbonComboBox* fontSize = nullptr;
    RibbonEdit* page = nullptr;
    RibbonSlider* slider = nullptr;
    RibbonPaletteButton* stamps = nullptr;
    RibbonEdit* find = nullptr;
    RibbonHyperlink* help = nullptr;
};

}  // namespace vx::ribbon::test
