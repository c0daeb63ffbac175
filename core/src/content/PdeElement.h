#pragma once

#include "errors/CoreErrors.h"
#include "tables/PDContentTypes.h"

namespace vx::core {

// A non-text object of a page: its box and, for an image, the image's placement, size and
// XObject (the null object for an inline image).
class PdeElement {
public:
    enum class Kind { Path, Shading, Image };

    PDEElement Handle() { return reinterpret_cast<PDEElement>(this); }
    static PdeElement& FromHandle(PDEElement element)
    {
        if (!element) CoreErrors::Raise(kVxErrBadParameter);
        return *reinterpret_cast<PdeElement*>(element);
    }
    static PdeElement& ImageFromHandle(PDEImage image)
    {
        PdeElement& element = FromHandle(image);
        if (element.kind != Kind::Image) CoreErrors::Raise(kVxErrBadParameter);
        return element;
    }

    Kind kind = Kind::Path;
    ASDoubleRect box;
    ASDoubleMatrix matrix;  // from the unit square (an image's space) to page space
    PDEImageAttrs image;
    CosObj xobject;
};

}  // namespace vx::core
