#include "ImageSelection.h"

#include <cmath>
#include <mutex>

#include "content/PageTextCache.h"

namespace vx::core {

namespace {
// Inside the image's unit square once the point is taken back through its matrix.
bool Covers(const PdeElement& image, const ASDoublePoint& p)
{
    const ASDoubleMatrix& m = image.matrix;
    double det = m.a * m.d - m.b * m.c;
    if (std::fabs(det) < 1e-12) return false;
    double x = p.h - m.e, y = p.v - m.f;
    double u = (x * m.d - y * m.c) / det;
    double v = (y * m.a - x * m.b) / det;
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

PdeElement* TopImageAt(PageText& text, const ASDoublePoint& point)
{
    for (auto it = text.elements.rbegin(); it != text.elements.rend(); ++it)
        if ((*it)->kind == PdeElement::Kind::Image && Covers(**it, point)) return it->get();
    return nullptr;
}
}  // namespace

bool ImageSelection::SelectAt(const ASDoublePoint& point)
{
    std::lock_guard lock(m_doc.Mutex());
    m_image = TopImageAt(PageTextCache::Of(m_doc).OfPage(m_page, true), point);
    return m_image != nullptr;
}

// Without a selected image this is a look in passing (the pointer moving over a page): the page's
// objects stay only while the page is acquired, not as long as a selection would keep them.
bool ImageSelection::Hit(const ASDoublePoint& point)
{
    if (m_image) return Covers(*m_image, point);
    bool hit = false;
    PageTextCache::Of(m_doc).WithHeldText(m_page, [&](PageText& text) { hit = TopImageAt(text, point) != nullptr; });
    return hit;
}

}  // namespace vx::core
