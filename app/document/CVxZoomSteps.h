// The zoom steps the status bar's zoom buttons and the Zoom tool go through: 1 % to 6400 %.
#pragma once

#include <optional>

class CVxZoomSteps {
public:
    // The next step above (or below) the zoom in whole per cent; none at either end.
    static std::optional<double> StepIn(double zoom);
    static std::optional<double> StepOut(double zoom);
};
