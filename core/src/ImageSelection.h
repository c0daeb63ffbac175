#pragma once

#include "PdeElement.h"

class PdDocument;
class PageText;

// An image selection: at most one image placed on one page, found among the page's objects.
class ImageSelection {
public:
    ImageSelection(PdDocument& doc, int page);
    ~ImageSelection();
    ImageSelection(const ImageSelection&) = delete;
    ImageSelection& operator=(const ImageSelection&) = delete;

    static ImageSelection& FromHandle(PDImageSelection selection);
    static ImageSelection& Take(PDImageSelection selection);
    PDImageSelection Handle() { return reinterpret_cast<PDImageSelection>(this); }

    // Selects the topmost image under the point; false (and nothing selected) when none is.
    bool SelectAt(const ASDoublePoint& point);
    // On the selected image, or without one, on any image of the page.
    bool Hit(const ASDoublePoint& point);
    PdeElement* Image() const { return m_image; }
    int PageNumber() const { return m_page; }

private:
    PdeElement* ImageAt(const ASDoublePoint& point);

    PdDocument& m_doc;
    int m_page;
    PdeElement* m_image = nullptr;
};
