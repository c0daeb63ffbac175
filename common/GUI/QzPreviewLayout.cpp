/*
 * Computes the centred rectangle and scale for a page preview; out is left untouched when it
 * returns false.
 */
#include "QzPreviewLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMargin = 2;

}  // namespace

bool QzLayoutPreview(const wxSize& client, const ASDoubleRect& box, QzPreviewLayout& out)
{
    const int width = static_cast<int>(std::fabs(box.right - box.left));
    const int height = static_cast<int>(std::fabs(box.top - box.bottom));
    if (width <= 0 || height <= 0 || client.x <= 0 || client.y <= 0) return false;
    // A 600 x 800 box in a 300 x 500 client gets min(0.625, 0.5) = 0.5, so 300 x 400 at (0, 50),
    // and after the margin 296 x 396 at (2, 52).
    out.scale = std::min(static_cast<double>(client.y) / height, static_cast<double>(client.x) / width);
    const wxSize fitted(static_cast<int>(width * out.scale), static_cast<int>(height * out.scale));
    out.previewRect = wxRect(wxPoint((client.x - fitted.x) / 2, (client.y - fitted.y) / 2), fitted);
    out.previewRect.Deflate(kMargin);
    return true;
}
