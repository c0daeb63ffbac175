#pragma once

#include "document/DocHandle.h"
#include "content/PdeElement.h"

namespace vx::core {

// An image selection: at most one image placed on one page, found among the page's objects.
class ImageSelection : public DocHandle<ImageSelection> {
public:
    ImageSelection(PdDocument& doc, int page) : DocHandle(doc), m_page(page) {}

    PDImageSelection Handle() { return reinterpret_cast<PDImageSelection>(this); }

    // Selects the topmost image under the point; false (and nothing selected) when none is.
    bool SelectAt(const ASDoublePoint& point);
    // On the selected image, or without one, on any image of the page.
    bool Hit(const ASDoublePoint& point);
    PdeElement* Image() const { return m_image; }
    int PageNumber() const { return m_page; }

private:
    int m_page;
    PdeElement* m_image = nullptr;
};

}  // namespace vx::core
