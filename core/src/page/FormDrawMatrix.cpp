/*
 * Reduces a page's and a view's rotation to one quarter turn, then picks the matrix that puts the
 * turned crop box's top-left corner at the origin.
 */
#include "FormDrawMatrix.h"

#include "errors/CoreErrors.h"

namespace vx::core {

int FormDrawMatrix::Turn(int pageRotation, int viewRotation)
{
    if (pageRotation % 90 != 0 || viewRotation % 90 != 0) CoreErrors::Raise(kVxErrBadParameter);
    // The remainder keeps its sign in C++, so 360 is added and reduced again: -90 becomes 270, and
    // 270 + 180 becomes 90.
    return ((pageRotation + viewRotation) % 360 + 360) % 360;
}

ASDoubleMatrix FormDrawMatrix::ForPage(const ASDoubleRect& crop, int turn)
{
    switch (turn) {
    // x becomes y - bottom and y becomes x - left, so the crop box's lower-left corner lands at
    // the origin.
    case 90: return ASDoubleMatrix{0, 1, 1, 0, -crop.bottom, -crop.left};
    case 180: return ASDoubleMatrix{-1, 0, 0, 1, crop.right, -crop.bottom};
    case 270: return ASDoubleMatrix{0, -1, -1, 0, crop.top, crop.right};
    default: return ASDoubleMatrix{1, 0, 0, -1, -crop.left, crop.top};
    }
}

}  // namespace vx::core
