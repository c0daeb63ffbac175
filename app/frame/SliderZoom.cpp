#include "SliderZoom.h"

#include <cmath>

namespace {

// Each band is zoom = slope * a + offset for a = position / 10 in [from, to].
struct Band {
    int from;
    int to;
    double slope;
    double offset;
};

constexpr Band kBands[] = {
    {0, 49, 0.0198, 0.01}, {50, 59, 0.1, -4}, {60, 69, 0.6, -34},
    {70, 79, 0.8, -48},    {80, 89, 1.6, -112}, {90, 100, 3.2, -256},
};

// A zoom made from a position comes back to the same position despite rounding.
constexpr double kRoundingSlack = 1e-9;

}  // namespace

double SliderPosToZoom(int position)
{
    const int a = position / 10;
    for (const Band& band : kBands)
        if (a >= band.from && a <= band.to) return band.slope * a + band.offset;
    return -1.0;
}

int ZoomToSliderPos(double zoom)
{
    if (!(zoom >= 0.01 && zoom <= 64)) return -10;
    const Band* band = &kBands[0];
    for (const Band& candidate : kBands)
        if (zoom >= candidate.slope * candidate.from + candidate.offset) band = &candidate;
    return 10 * static_cast<int>(std::trunc((zoom - band->offset) / band->slope + kRoundingSlack));
}
