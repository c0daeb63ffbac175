/*
 * Keeps a button's selected colour together with the choices its popup offers, and paints that
 * colour as a bar over the button's image. A program sets the colour with SetColour, while a pick
 * by the user goes through PickColour, which also fires the command. The optional choices have no
 * flag of their own: an empty label means that the choice is off.
 */
#include "RibbonColourButton.h"

#include "RibbonMetrics.h"
#include "RibbonVisualManager.h"

namespace vx::ribbon {

namespace {

// Builds a fresh list for each button, so every instance owns its colours. The 24 entries make
// three full rows at the default of eight columns.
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

RibbonColourButton::RibbonColourButton() : m_colours(StandardColours()) {}

RibbonColourButton::RibbonColourButton(std::uint32_t id, const std::wstring& text, int smallImage, RibbonColour colour)
    : RibbonCloneable(id, text, smallImage), m_colour(colour), m_colours(StandardColours())
{
}

// Fires no command, so a program can show a new colour without setting off the handler.
void RibbonColourButton::SetColour(RibbonColour colour)
{
    m_colour = colour;
    Redraw();
}

void RibbonColourButton::PickColour(RibbonColour colour)
{
    // The colour is stored before the command fires, so a handler that calls GetColour gets the
    // new pick.
    SetColour(colour);
    NotifyCommand();
}

void RibbonColourButton::EnableOtherButton(const std::wstring& label, const std::wstring& toolTip)
{
    m_otherLabel = label;
    m_otherToolTip = toolTip;
}

void RibbonColourButton::EnableAutomaticButton(const std::wstring& label, RibbonColour colour, bool enable,
                                               const std::wstring& toolTip, bool onTop, bool border)
{
    // Switching the choice off stores an empty label, which HasAutomaticButton reads as absent.
    // The other settings are stored either way.
    m_automaticLabel = enable ? label : std::wstring();
    m_automaticColour = colour;
    m_automaticToolTip = toolTip;
    m_automaticOnTop = onTop;
    m_automaticBorder = border;
}

void RibbonColourButton::CopyFrom(const RibbonElement& source)
{
    // The base copies its own part first; a source of another type then leaves the colour settings
    // here untouched. A new member has to be added to the list below, or copies will lose it.
    RibbonButton::CopyFrom(source);
    const auto* other = dynamic_cast<const RibbonColourButton*>(&source);
    if (!other) return;
    m_colour = other->m_colour;
    m_columns = other->m_columns;
    m_boxSize = other->m_boxSize;
    m_colours = other->m_colours;
    m_otherLabel = other->m_otherLabel;
    m_otherToolTip = other->m_otherToolTip;
    m_automaticLabel = other->m_automaticLabel;
    m_automaticToolTip = other->m_automaticToolTip;
    m_automaticColour = other->m_automaticColour;
    m_automaticOnTop = other->m_automaticOnTop;
    m_automaticBorder = other->m_automaticBorder;
}

void RibbonColourButton::OnDraw(RibbonCanvas& canvas)
{
    // The base paints first because the bar lies on top of the image it draws.
    RibbonButton::OnDraw(canvas);
    const RibbonRect rect = GetRect();
    if (rect.IsEmpty()) return;
    // The selected colour as a bar under the image.
    const int image = ShowsLarge() ? metrics::kLargeImage : metrics::kSmallImage;
    const int left = ShowsLarge() ? rect.left + (rect.Width() - image) / 2 : rect.left + metrics::kTextPadding;
    // Puts the bar on the last 4 pixels of the image. In a small button 22 high with a 16 pixel
    // image, the image spans 3 to 19 and the bar starts at 15.
    const int top = ShowsLarge() ? rect.top + metrics::kTextPadding + image - 4 : rect.top + (rect.Height() + image) / 2 - 4;
    const RibbonRect bar = RibbonRect::FromSize(left, top, image, 4);
    // None has no colour to fill with, so the bar is shown as an outline.
    if (m_colour.IsNone()) canvas.FrameRect(bar, RibbonVisualManager::Default().Roles().frame);
    else canvas.FillRect(bar, m_colour);
}

}  // namespace vx::ribbon
