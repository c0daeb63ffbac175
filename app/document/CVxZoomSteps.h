// The zoom steps the status bar's zoom buttons and the Zoom tool go through: 1 % to 6400 %.
#pragma once

#include <optional>

class CVxZoomSteps {
public:
    // The next step above (or below) the zoom in whole per cent; none at either end.
    static std::optional<double> StepIn(double zoom);
    static std::optional<double> StepOut(double zoom);
    // The Zoom tool's steps, compared exactly: from a zoom in [step, next step) in goes to the
    // next step, from one in (step, next step] out goes to the step; none outside the list.
    static std::optional<double> ToolStepIn(double zoom);
    static std::optional<double> ToolStepOut(double zoom);
};
