/*
 * Answers "at least" questions by comparing the wanted version with a fixed one.
 */
#include "QzSystemInfo.h"

#include <array>

bool IsOSVersionAtLeast(int major, int minor, short servicePackMajor, short servicePackMinor)
{
    constexpr std::array<int, 4> kVersion = {6, 1, 1, 0};
    const std::array<int, 4> wanted = {major, minor, servicePackMajor, servicePackMinor};
    // Arrays compare element by element, so the first difference decides: 6.0 with service pack 2
    // passes because minor 1 beats 0.
    return kVersion >= wanted;
}
