#pragma once

#include "RibbonBar.h"
#include "RibbonComboBox.h"
#include "RibbonEdit.h"
#include "RibbonPaletteButton.h"
#include "RibbonSlider.h"

namespace vx::ribbon::test {

// A ribbon like the program's: File button, Home and Edit categories, a context category,
// and one of most element kinds, with drawn icons.
struct SampleRibbon {
    static constexpr std::uint32_t kOpen = 327;
    static constexpr std::uint32_t kSave = 57603;
    static constexpr std::uint32_t kZoomTool = 33015;
    static constexpr std::uint32_t kZoomIn = 33013;
    static constexpr std::uint32_t kFontSize = 21001;
    static constexpr std::uint32_t kPage = 32872;
    static constexpr std::uint32_t kSlider = 32868;
    static constexpr std::uint32_t kContext = 23301;
    static constexpr std::uint32_t kStamps = 21004;
    static constexpr std::uint32_t kFind = 33074;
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
};

}  // namespace vx::ribbon::test
