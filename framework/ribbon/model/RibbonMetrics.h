/*
 * Holds the fixed sizes that ribbon layout and drawing share, and a helper that scales them.
 */
#pragma once

namespace vx::ribbon::metrics {

inline constexpr int kSmallImage = 16;
inline constexpr int kLargeImage = 32;
inline constexpr int kRowHeight = 22;
inline constexpr int kRows = 3;
inline constexpr int kPanelContentHeight = kRowHeight * kRows;
inline constexpr int kPanelCaptionHeight = 18;
inline constexpr int kPanelMargin = 4;
// Works out as 66 for three rows, 18 for the caption and 4 above and below: 92.
inline constexpr int kPanelHeight = kPanelContentHeight + kPanelCaptionHeight + 2 * kPanelMargin;
inline constexpr int kTabRowHeight = 26;
inline constexpr int kQatRowHeight = 24;
inline constexpr int kMenuArrowWidth = 10;
inline constexpr int kTextPadding = 4;
inline constexpr int kCollapsedPanelWidth = 56;
inline constexpr int kLaunchButtonSize = 14;

inline int Scaled(int value, double scale)
{
    // The cast truncates, so adding a half first rounds non-negative values to the nearest: 22 at
    // 1.25 is 27.5 and becomes 28.
    return scale == 1.0 ? value : static_cast<int>(value * scale + 0.5);
}

}  // namespace vx::ribbon::metrics
