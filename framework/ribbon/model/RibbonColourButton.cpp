#include "RibbonColourButton.h"

#include "RibbonMetrics.h"
#include "RibbonVisualManager.h"

namespace vx::ribbon {

namespace {

std::vector<RibbonColour> StandardColours()
{
    static const int rgb[][3] = {
        {0, 0, 0},       {255, 255, 255}, {192, 0, 0},    {255, 0, 0},     {255, 192, 0},  {255, 255, 0},
        {146, 208, 80},  {0, 176, 80},    {0, 176, 240},  {0, 112, 192},   {0, 32, 96},    {112, 48, 160},
        {127, 127, 127}, {242, 242, 242}, {68, 84, 106},  {91, 155, 213},  {237, 125, 49}, {165, 165, 165},
        {255, 192, 0},   {112, 173, 71},  {198, 89, 17},  {47, 84, 150},   {191, 143, 0},  {84, 130, 53},
    };
    std::vector<RibbonColour> colours;
    for (const auto& c : rgb) colours.push_back(RibbonColour::Rgb(c[0], c[1], c[2]));
    return colours;
}

}  // namespace

RibbonColourButton::RibbonColourButton() : colours_(StandardColours()) {}

RibbonColourButton::RibbonColourButton(std::uint32_t id, const std::wstring& text, int smallImage, RibbonColour colour)
    : RibbonCloneable(id, text, smallImage), colour_(colour), colours_(StandardColours())
{
}

void RibbonColourButton::SetColour(RibbonColour colour)
{
    colour_ = colour;
    Redraw();
}

void RibbonColourButton::PickColour(RibbonColour colour)
{
    SetColour(colour);
    NotifyCommand();
}

void RibbonColourButton::EnableOtherButton(const std::wstring& label, const std::wstring& toolTip)
{
    otherLabel_ = label;
    otherToolTip_ = toolTip;
}

void RibbonColourButton::EnableAutomaticButton(const std::wstring& label, RibbonColour colour, bool enable,
                                               const std::wstring& toolTip, bool onTop, bool border)
{
    automaticLabel_ = enable ? label : std::wstring();
    automaticColour_ = colour;
    automaticToolTip_ = toolTip;
    automaticOnTop_ = onTop;
    automaticBorder_ = border;
}

void RibbonColourButton::CopyFrom(const RibbonElement& source)
{
    RibbonButton::CopyFrom(source);
    const auto* other = dynamic_cast<const RibbonColourButton*>(&source);
    if (!other) return;
    colour_ = other->colour_;
    columns_ = other->columns_;
    boxSize_ = other->boxSize_;
    colours_ = other->colours_;
    otherLabel_ = other->otherLabel_;
    otherToolTip_ = other->otherToolTip_;
    automaticLabel_ = other->automaticLabel_;
    automaticToolTip_ = other->automaticToolTip_;
    automaticColour_ = other->automaticColour_;
    automaticOnTop_ = other->automaticOnTop_;
    automaticBorder_ = other->automaticBorder_;
}

void RibbonColourButton::OnDraw(RibbonCanvas& canvas)
{
    RibbonButton::OnDraw(canvas);
    const RibbonRect rect = GetRect();
    if (rect.IsEmpty()) return;
    // The selected colour as a bar under the image.
    const int image = ShowsLarge() ? metrics::kLargeImage : metrics::kSmallImage;
    const int left = ShowsLarge() ? rect.left + (rect.Width() - image) / 2 : rect.left + metrics::kTextPadding;
    const int top = ShowsLarge() ? rect.top + metrics::kTextPadding + image - 4 : rect.top + (rect.Height() + image) / 2 - 4;
    const RibbonRect bar = RibbonRect::FromSize(left, top, image, 4);
    if (colour_.IsNone()) canvas.FrameRect(bar, RibbonVisualManager::Default().Roles().frame);
    else canvas.FillRect(bar, colour_);
}

}  // namespace vx::ribbon
