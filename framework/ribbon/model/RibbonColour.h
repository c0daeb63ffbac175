/*
 * Packs a colour into one integer and derives darker, lighter or mixed colours from it channel by
 * channel. The operations return a new value and leave the original as it was.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace vx::ribbon {

// A COLORREF-compatible value (0x00BBGGRR); 0xFFFFFFFF means "no colour".
struct RibbonColour {
    std::uint32_t ref = 0;

    static constexpr RibbonColour Rgb(int r, int g, int b)
    {
        // The masks keep the top byte zero, so white (0x00FFFFFF) stays distinct from None.
        return {static_cast<std::uint32_t>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16))};
    }
    static constexpr RibbonColour None() { return {0xFFFFFFFFu}; }

    constexpr bool IsNone() const { return ref == 0xFFFFFFFFu; }
    constexpr int Red() const { return static_cast<int>(ref & 0xFF); }
    constexpr int Green() const { return static_cast<int>((ref >> 8) & 0xFF); }
    constexpr int Blue() const { return static_cast<int>((ref >> 16) & 0xFF); }
    constexpr bool operator==(const RibbonColour&) const = default;

    // Scales every channel by percent (capped at 255): below 100 darker, above lighter.
    RibbonColour PixelAlpha(int percent) const
    {
        // With 150 percent, 200 becomes 300 and is capped at 255.
        auto channel = [percent](int c) { return std::clamp(c * percent / 100, 0, 255); };
        return Rgb(channel(Red()), channel(Green()), channel(Blue()));
    }

    // The ratio is the share taken away: 0.25 turns 200 into 150.
    RibbonColour Darker(double ratio) const
    {
        auto channel = [ratio](int c) { return std::clamp(static_cast<int>(c * (1.0 - ratio)), 0, 255); };
        return Rgb(channel(Red()), channel(Green()), channel(Blue()));
    }

    RibbonColour Blend(RibbonColour other, int percentOther) const
    {
        // Expects 0 to 100, where 0 keeps this colour; 0 mixed with 255 at 30 gives 76.
        auto mix = [percentOther](int a, int b) { return (a * (100 - percentOther) + b * percentOther) / 100; };
        return Rgb(mix(Red(), other.Red()), mix(Green(), other.Green()), mix(Blue(), other.Blue()));
    }
};

}  // namespace vx::ribbon
