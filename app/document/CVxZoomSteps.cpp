/*
 * Looks up the neighbour of a zoom in one ascending table. The first pair of methods compares
 * whole per cents, the Tool pair the exact values.
 */
#include "CVxZoomSteps.h"

#include <iterator>

namespace {

constexpr double kSteps[] = {0.01, 0.06, 0.12, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2, 4, 8, 16, 24, 32, 64};

int Percent(double zoom)
{
    return static_cast<int>(zoom * 100);
}

}  // namespace

std::optional<double> CVxZoomSteps::StepIn(double zoom)
{
    // Rounds to the nearest per cent, so 1.249 counts as 125 and the next step is 1.5, where
    // ToolStepIn would give 1.25.
    const int current = static_cast<int>((zoom + 0.005) * 100);
    for (double step : kSteps)
        if (Percent(step) > current) return step;
    return std::nullopt;
}

std::optional<double> CVxZoomSteps::StepOut(double zoom)
{
    const int current = static_cast<int>((zoom + 0.005) * 100);
    std::optional<double> found;
    // The table ascends, so the last match is the nearest step below.
    for (double step : kSteps)
        if (Percent(step) < current) found = step;
    return found;
}

std::optional<double> CVxZoomSteps::ToolStepIn(double zoom)
{
    for (auto step = std::begin(kSteps); std::next(step) != std::end(kSteps); ++step)
        if (*step <= zoom && zoom < *std::next(step)) return *std::next(step);
    return std::nullopt;
}

std::optional<double> CVxZoomSteps::ToolStepOut(double zoom)
{
    // A zoom exactly on a step belongs to the interval below it, so 1.0 goes to 0.75.
    for (auto step = std::begin(kSteps); std::next(step) != std::end(kSteps); ++step)
        if (*step < zoom && zoom <= *std::next(step)) return *step;
    return std::nullopt;
}
