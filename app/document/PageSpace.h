// The arithmetic between page space (points, y upwards) and a page's device space (pixels from
// its top-left corner, y downwards): device sizes, the matrices for the four quarter turns and
// the rounding of device coordinates.
#pragma once

#include "VxTypes.h"

class PageSpace {
public:
    // Degrees of the page's own rotation plus the view's quarter turns, reduced into 0..359.
    static ASInt32 CombinedRotation(ASInt32 pageRotate, ASInt32 viewQuarterTurns);
    // Pixels of a page of width by height points at the resolution and zoom, each truncated;
    // a sideways view (odd quarter turns) exchanges the two results.
    static void DeviceSize(double width, double height, double dpiX, double dpiY, double zoom, bool sideways,
                           ASInt32* deviceWidth, ASInt32* deviceHeight);
    // Page-relative device pixels of a page of `deviceWidth` by `deviceHeight` to page space.
    static ASDoubleMatrix DeviceToPage(const ASDoubleRect& cropBox, ASInt32 combinedRotation, ASInt32 deviceWidth,
                                       ASInt32 deviceHeight);
    // The identity when the matrix cannot be inverted.
    static ASDoubleMatrix Inverse(const ASDoubleMatrix& m);
    static ASDoublePoint Apply(const ASDoubleMatrix& m, double x, double y);
    // A device coordinate: the value plus 0.5, truncated toward zero (kept inside 32 bits).
    static ASInt32 ToDevice(double value);
    // The nearest device coordinate, halves up (kept inside 32 bits): unlike ToDevice, a point
    // left of or above the page comes back to the pixel it was taken from.
    static ASInt32 Nearest(double value);
    // Truncated toward zero (kept inside 32 bits).
    static ASInt32 Truncate(double value);
};
