/*
 * Records what MuPDF paints, one entry per path, shading or image, in painting order. New makes a
 * device whose callbacks work out an object's bounds and hand them to Note, which appends to the
 * caller's vector; that vector must outlive the device's run. Callbacks left unset, such as those
 * for text, record nothing.
 */
#include "PageObjectDevice.h"

#include "document/PdfRect.h"

namespace vx::core {

namespace {
// `super` has to stay the first member: MuPDF passes the callbacks an fz_device pointer, which
// Note casts back to Recorder.
struct Recorder {
    fz_device super;
    std::vector<PageObjectDevice::Painted>* painted;
};

// MuPDF's image space has row 0 at the top; PDF's unit square has it at the bottom.
constexpr fz_matrix kImageFlip{1, 0, 0, -1, 0, 1};

void Note(fz_context* ctx, fz_device* dev, PdeElement::Kind kind, fz_rect box, fz_image* image, fz_matrix ctm)
{
    PageObjectDevice::Painted painted;
    painted.element.kind = kind;
    painted.element.box = PdfRect::ToUser(box);
    if (image) {
        // The flip applies first and the ctm after it: (0, 0), the corner at row 0, becomes (0, 1)
        // and then goes through the ctm.
        fz_matrix m = fz_concat(kImageFlip, ctm);
        painted.element.matrix = ASDoubleMatrix{m.a, m.b, m.c, m.d, m.e, m.f};
        PDEImageAttrs& attrs = painted.element.image;
        attrs.width = image->w;
        attrs.height = image->h;
        attrs.bitsPerComponent = image->bpc;
        attrs.components = image->n;
        attrs.isMask = image->imagemask;
        attrs.interpolate = image->interpolate;
        attrs.hasSoftMask = image->mask != nullptr;
    }
    // A C++ exception must not pass through MuPDF's C frames, so a failed append becomes a MuPDF
    // error.
    try {
        reinterpret_cast<Recorder*>(dev)->painted->push_back(painted);
    } catch (...) {
        fz_throw(ctx, FZ_ERROR_MEMORY, "no memory for a page object");
    }
    // The reference is taken only once the entry is in the vector, so a failed append leaves none
    // that nobody would drop.
    if (image) reinterpret_cast<Recorder*>(dev)->painted->back().image = fz_keep_image(ctx, image);
}

void FillPath(fz_context* ctx, fz_device* dev, const fz_path* path, int, fz_matrix ctm, fz_colorspace*, const float*,
              float, fz_color_params)
{
    Note(ctx, dev, PdeElement::Kind::Path, fz_bound_path(ctx, path, nullptr, ctm), nullptr, ctm);
}

void StrokePath(fz_context* ctx, fz_device* dev, const fz_path* path, const fz_stroke_state* stroke, fz_matrix ctm,
                fz_colorspace*, const float*, float, fz_color_params)
{
    Note(ctx, dev, PdeElement::Kind::Path, fz_bound_path(ctx, path, stroke, ctm), nullptr, ctm);
}

void FillShade(fz_context* ctx, fz_device* dev, fz_shade* shade, fz_matrix ctm, float, fz_color_params)
{
    Note(ctx, dev, PdeElement::Kind::Shading, fz_bound_shade(ctx, shade, ctm), nullptr, ctm);
}

void FillImage(fz_context* ctx, fz_device* dev, fz_image* image, fz_matrix ctm, float, fz_color_params)
{
    // An image fills the unit square, so its box is that square taken through the ctm.
    Note(ctx, dev, PdeElement::Kind::Image, fz_transform_rect(fz_unit_rect, ctm), image, ctm);
}

void FillImageMask(fz_context* ctx, fz_device* dev, fz_image* image, fz_matrix ctm, fz_colorspace*, const float*,
                   float, fz_color_params)
{
    // The colour is not recorded, and Note learns from the image itself that it is a mask.
    FillImage(ctx, dev, image, ctm, 1, fz_color_params{});
}
}  // namespace

fz_device* PageObjectDevice::New(fz_context* ctx, std::vector<Painted>* painted)
{
    auto* dev = static_cast<Recorder*>(fz_new_derived_device(ctx, Recorder));
    dev->painted = painted;
    dev->super.fill_path = FillPath;
    dev->super.stroke_path = StrokePath;
    dev->super.fill_shade = FillShade;
    dev->super.fill_image = FillImage;
    dev->super.fill_image_mask = FillImageMask;
    return &dev->super;
}

}  // namespace vx::core
