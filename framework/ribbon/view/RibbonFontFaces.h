// The font families a font combo box lists: the system's fonts (fontconfig) that are of one of
// its font types, write its character set and have its pitch, each family once.
#pragma once

#include <string>
#include <vector>

namespace vx::ribbon {

class RibbonFontComboBox;

class RibbonFontFaces {
public:
    // Windows' font types, character sets and pitches, as the combo box holds them.
    static constexpr int kRasterType = 0x1;
    static constexpr int kDeviceType = 0x2;
    static constexpr int kTrueType = 0x4;
    static constexpr int kDefaultCharSet = 1;
    static constexpr int kSymbolCharSet = 2;
    static constexpr int kFixedPitch = 0x1;
    static constexpr int kVariablePitch = 0x2;
    static constexpr int kModernFamily = 0x30;

    static std::vector<std::wstring> Of(const RibbonFontComboBox& combo);
    // The language whose letters a character set stands for; empty for the symbol set and for a
    // set no system font writes.
    static const char* LanguageOf(int charSet);
};

}  // namespace vx::ribbon
