#pragma once

namespace vx::ribbon {

// The parts of a slider; the last pressed one tells the command handler what the user did.
enum RibbonSliderPart { kSliderNone = 0, kSliderThumb = 1, kSliderZoomIn = 2, kSliderZoomOut = 3, kSliderChannel = 4 };

}  // namespace vx::ribbon
