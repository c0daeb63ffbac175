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
}  // namespace

PdeElement* ImageSelection::ImageAt(const ASDoublePoint& point)
{
    std::lock_guard lock(m_doc.Mutex());
    auto& elements = PageTextCache::Of(m_doc).OfPage(m_page, true).elements;
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if ((*it)->kind == PdeElement::Kind::Image && Covers(**it, point)) return it->get();
    return nullptr;
}

bool ImageSelection::SelectAt(const ASDoublePoint& point)
{
    m_image = ImageAt(point);
    return m_image != nullptr;
}

bool ImageSelection::Hit(const ASDoublePoint& point) { return m_image ? Covers(*m_image, point) : ImageAt(point) != nullptr; }

}  // namespace vx::core
