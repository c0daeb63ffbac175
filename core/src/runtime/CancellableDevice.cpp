/*
 * Wraps a MuPDF device so that a caller's cancel procedure gets asked while content is drawn, and
 * stroked paths can be thinned. Hooks that paint go through Drawing, which polls and may set the
 * cookie's abort flag; clips, masks, groups, tiles and layers go straight to the target. No hook
 * holds a call back after a stop: ending the run is left to the MuPDF code that feeds the device
 * and reads the cookie.
 */
#include "CancellableDevice.h"

#include "runtime/CancelPoll.h"

namespace vx::core {

namespace {
struct Forwarder {
    // Must stay the first member: the hooks get an fz_device pointer and cast it back to
    // Forwarder.
    fz_device super;
    fz_device* target;
    CancelPoll* poll;
    fz_cookie* cookie;
    bool thinStrokes;
};

fz_device* Target(fz_device* dev) { return reinterpret_cast<Forwarder*>(dev)->target; }

// The target of a drawing call, after the cancel poll had its say.
fz_device* Drawing(fz_device* dev)
{
    auto* self = reinterpret_cast<Forwarder*>(dev);
    // This just asks for a stop: the current call still reaches the target, and MuPDF ends the run
    // when it next checks the cookie.
    if (self->poll->ShouldStop()) self->cookie->abort = 1;
    return self->target;
}

// Closing the wrapper closes the target too, so RunInto closes just the outermost device.
void CloseDevice(fz_context* ctx, fz_device* dev) { fz_close_device(ctx, Target(dev)); }

void FillPath(fz_context* ctx, fz_device* dev, const fz_path* path, int evenOdd, fz_matrix ctm, fz_colorspace* cs,
              const float* color, float alpha, fz_color_params params)
{
    fz_fill_path(ctx, Drawing(dev), path, evenOdd, ctm, cs, color, alpha, params);
}

void StrokePath(fz_context* ctx, fz_device* dev, const fz_path* path, const fz_stroke_state* stroke, fz_matrix ctm,
                fz_colorspace* cs, const float* color, float alpha, fz_color_params params)
{
    if (!reinterpret_cast<Forwarder*>(dev)->thinStrokes) {
        fz_stroke_path(ctx, Drawing(dev), path, stroke, ctm, cs, color, alpha, params);
        return;
    }
    // The stroke state belongs to the caller and is const, so the change is made on a copy; caps,
    // joins and dashes stay as they were.
    fz_stroke_state thin = *stroke;
    thin.refs = -1;  // lives on this frame: never kept nor freed
    // MuPDF's draw device widens a zero width to a hairline, whatever the scale of ctm.
    thin.linewidth = 0;
    fz_stroke_path(ctx, Drawing(dev), path, &thin, ctm, cs, color, alpha, params);
}

void ClipPath(fz_context* ctx, fz_device* dev, const fz_path* path, int evenOdd, fz_matrix ctm, fz_rect scissor)
{
    fz_clip_path(ctx, Target(dev), path, evenOdd, ctm, scissor);
}

// Keeps the true line width even with thinStrokes set: here the stroke's shape decides how much of
// later drawing shows.
void ClipStrokePath(fz_context* ctx, fz_device* dev, const fz_path* path, const fz_stroke_state* stroke, fz_matrix ctm,
                    fz_rect scissor)
{
    fz_clip_stroke_path(ctx, Target(dev), path, stroke, ctm, scissor);
}

void FillText(fz_context* ctx, fz_device* dev, const fz_text* text, fz_matrix ctm, fz_colorspace* cs,
              const float* color, float alpha, fz_color_params params)
{
    fz_fill_text(ctx, Drawing(dev), text, ctm, cs, color, alpha, params);
}

// Outlined text keeps its line width; thinStrokes touches stroked paths alone.
void StrokeText(fz_context* ctx, fz_device* dev, const fz_text* text, const fz_stroke_state* stroke, fz_matrix ctm,
                fz_colorspace* cs, const float* color, float alpha, fz_color_params params)
{
    fz_stroke_text(ctx, Drawing(dev), text, stroke, ctm, cs, color, alpha, params);
}

void ClipText(fz_context* ctx, fz_device* dev, const fz_text* text, fz_matrix ctm, fz_rect scissor)
{
    fz_clip_text(ctx, Target(dev), text, ctm, scissor);
}

void ClipStrokeText(fz_context* ctx, fz_device* dev, const fz_text* text, const fz_stroke_state* stroke, fz_matrix ctm,
                    fz_rect scissor)
{
    fz_clip_stroke_text(ctx, Target(dev), text, stroke, ctm, scissor);
}

// Invisible text paints nothing, so there is no poll.
void IgnoreText(fz_context* ctx, fz_device* dev, const fz_text* text, fz_matrix ctm)
{
    fz_ignore_text(ctx, Target(dev), text, ctm);
}

void FillShade(fz_context* ctx, fz_device* dev, fz_shade* shade, fz_matrix ctm, float alpha, fz_color_params params)
{
    fz_fill_shade(ctx, Drawing(dev), shade, ctm, alpha, params);
}

void FillImage(fz_context* ctx, fz_device* dev, fz_image* image, fz_matrix ctm, float alpha, fz_color_params params)
{
    fz_fill_image(ctx, Drawing(dev), image, ctm, alpha, params);
}

void FillImageMask(fz_context* ctx, fz_device* dev, fz_image* image, fz_matrix ctm, fz_colorspace* cs,
                   const float* color, float alpha, fz_color_params params)
{
    fz_fill_image_mask(ctx, Drawing(dev), image, ctm, cs, color, alpha, params);
}

void ClipImageMask(fz_context* ctx, fz_device* dev, fz_image* image, fz_matrix ctm, fz_rect scissor)
{
    fz_clip_image_mask(ctx, Target(dev), image, ctm, scissor);
}

// Forwarded without condition, as the target's clip stack must stay balanced with the pushes.
void PopClip(fz_context* ctx, fz_device* dev) { fz_pop_clip(ctx, Target(dev)); }

void BeginMask(fz_context* ctx, fz_device* dev, fz_rect area, int luminosity, fz_colorspace* cs, const float* bc,
               fz_color_params params)
{
    fz_begin_mask(ctx, Target(dev), area, luminosity, cs, bc, params);
}

void EndMask(fz_context* ctx, fz_device* dev) { fz_end_mask(ctx, Target(dev)); }

void BeginGroup(fz_context* ctx, fz_device* dev, fz_rect area, fz_colorspace* cs, int isolated, int knockout,
                int blendMode, float alpha)
{
    fz_begin_group(ctx, Target(dev), area, cs, isolated, knockout, blendMode, alpha);
}

void EndGroup(fz_context* ctx, fz_device* dev) { fz_end_group(ctx, Target(dev)); }

// The target's answer has to go back: nonzero tells MuPDF that the tile is already cached and its
// content need not be run.
int BeginTile(fz_context* ctx, fz_device* dev, fz_rect area, fz_rect view, float xStep, float yStep, fz_matrix ctm,
              int id)
{
    return fz_begin_tile_id(ctx, Target(dev), area, view, xStep, yStep, ctm, id);
}

void EndTile(fz_context* ctx, fz_device* dev) { fz_end_tile(ctx, Target(dev)); }

void RenderFlags(fz_context* ctx, fz_device* dev, int set, int clear) { fz_render_flags(ctx, Target(dev), set, clear); }

void SetDefaultColorspaces(fz_context* ctx, fz_device* dev, fz_default_colorspaces* colorspaces)
{
    fz_set_default_colorspaces(ctx, Target(dev), colorspaces);
}

void BeginLayer(fz_context* ctx, fz_device* dev, const char* name) { fz_begin_layer(ctx, Target(dev), name); }

void EndLayer(fz_context* ctx, fz_device* dev) { fz_end_layer(ctx, Target(dev)); }
}  // namespace

// Borrows target, poll and cookie, which must outlive the use of the device. Call it inside a
// MuPDF try, as RunInto does, because the allocation may throw.
fz_device* CancellableDevice::New(fz_context* ctx, fz_device* target, CancelPoll* poll, fz_cookie* cookie,
                                  bool thinStrokes)
{
    Forwarder* self = fz_new_derived_device(ctx, Forwarder);
    self->target = target;
    self->poll = poll;
    self->cookie = cookie;
    self->thinStrokes = thinStrokes;
    fz_device& dev = self->super;
    // MuPDF skips a hook that is null, so a call without an entry here would vanish before
    // reaching the target.
    dev.close_device = CloseDevice;
    dev.fill_path = FillPath;
    dev.stroke_path = StrokePath;
    dev.clip_path = ClipPath;
    dev.clip_stroke_path = ClipStrokePath;
    dev.fill_text = FillText;
    dev.stroke_text = StrokeText;
    dev.clip_text = ClipText;
    dev.clip_stroke_text = ClipStrokeText;
    dev.ignore_text = IgnoreText;
    dev.fill_shade = FillShade;
    dev.fill_image = FillImage;
    dev.fill_image_mask = FillImageMask;
    dev.clip_image_mask = ClipImageMask;
    dev.pop_clip = PopClip;
    dev.begin_mask = BeginMask;
    dev.end_mask = EndMask;
    dev.begin_group = BeginGroup;
    dev.end_group = EndGroup;
    dev.begin_tile = BeginTile;
    dev.end_tile = EndTile;
    dev.render_flags = RenderFlags;
    dev.set_default_colorspaces = SetDefaultColorspaces;
    dev.begin_layer = BeginLayer;
    dev.end_layer = EndLayer;
    return &dev;
}

}  // namespace vx::core
