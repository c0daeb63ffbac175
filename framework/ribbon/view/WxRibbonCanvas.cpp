/*
 * Carries out the ribbon's drawing calls on a wxDC and converts colours, rectangles and images
 * between the two. The canvas draws on the caller's device context, which must outlive it. Calls
 * select the font, pen or brush they need and leave it selected, so no call may count on what an
 * earlier one set.
 */
#include "WxRibbonCanvas.h"

#include <algorithm>

#include <wx/control.h>
#include <wx/settings.h>

#include "ribbon/model/RibbonTextFormat.h"

namespace vx::ribbon {

WxRibbonCanvas::WxRibbonCanvas(wxDC& dc) : m_dc(dc), m_normal(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT))
{
    m_dc.SetFont(m_normal);
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

wxColour WxRibbonCanvas::ToWx(RibbonColour colour)
{
    // Only red, green and blue are carried over.
    return colour.IsNone() ? wxTransparentColour : wxColour(colour.Red(), colour.Green(), colour.Blue());
}

wxRect WxRibbonCanvas::ToWx(const RibbonRect& rect) { return {rect.left, rect.top, rect.Width(), rect.Height()}; }

wxImage WxRibbonCanvas::ToWxImage(const RibbonImage& image)
{
    // Taking the smaller count ignores surplus pixels and never reads past the end of a short
    // list.
    const size_t size = static_cast<size_t>(image.width) * image.height, count = std::min(image.pixels.size(), size);
    // Cleared only when the pixel list does not fill it.
    wxImage out(image.width, image.height, count < size);
    // Starts every pixel opaque, so those the list does not reach come out black.
    out.InitAlpha();
    unsigned char* rgb = out.GetData();
    unsigned char* alpha = out.GetAlpha();
    for (size_t i = 0; i < count; ++i) {
        // wxImage keeps colour and alpha in separate arrays, hence the two write pointers. The
        // pixel 0x80FF0000 becomes FF 00 00 in one and 80 in the other.
        const std::uint32_t argb = image.pixels[i];
        *rgb++ = (argb >> 16) & 0xFF;
        *rgb++ = (argb >> 8) & 0xFF;
        *rgb++ = argb & 0xFF;
        *alpha++ = (argb >> 24) & 0xFF;
    }
    return out;
}

RibbonImage WxRibbonCanvas::FromWxImage(const wxImage& image)
{
    RibbonImage out{image.GetWidth(), image.GetHeight(), {}};
    const size_t count = static_cast<size_t>(out.width) * out.height;
    out.pixels.resize(count);
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    // Red 0x12, green 0x34 and blue 0x56 without alpha pack to 0xFF123456. The casts matter for
    // the top byte, since 255 << 24 does not fit a signed 32-bit int.
    for (size_t i = 0; i < count; ++i, rgb += 3)
        out.pixels[i] = std::uint32_t(alpha ? alpha[i] : 255) << 24 | std::uint32_t(rgb[0]) << 16 |
                        std::uint32_t(rgb[1]) << 8 | rgb[2];
    return out;
}

void WxRibbonCanvas::SelectFont(unsigned format)
{
    // Starts from the normal font each time, so bold or underline does not carry over to the next
    // text.
    wxFont font = m_normal;
    if (format & kTextBold) font.MakeBold();
    if (format & kTextUnderline) font.MakeUnderlined();
    m_dc.SetFont(font);
}

RibbonSize WxRibbonCanvas::TextExtent(const std::wstring& text, unsigned format)
{
    SelectFont(format);
    const wxSize size = m_dc.GetTextExtent(wxString(text));
    return {size.x, size.y};
}

// Uses the font, colour and clipping that DrawText has set up. The rectangle's bottom is not
// checked: lines below it are clipped but still count in the result, so three lines of 15 answer
// 45.
int WxRibbonCanvas::DrawWrapped(const wxString& text, const RibbonRect& rect)
{
    // Greedy word wrap inside the rectangle's width.
    wxString line;
    int y = rect.top;
    const int lineHeight = m_dc.GetCharHeight();
    auto flush = [&] {
        m_dc.DrawText(line, rect.left, y);
        y += lineHeight;
        line.clear();
    };
    // The escape character 0 turns off wxSplit's default backslash escape, so backslashes in the
    // text survive.
    for (const wxString& word : wxSplit(text, ' ', 0)) {
        const wxString candidate = line.empty() ? word : line + " " + word;
        // A word too wide for the rectangle still gets a line to itself; without the check for an
        // empty line, a blank line would be drawn before it.
        if (!line.empty() && m_dc.GetTextExtent(candidate).x > rect.Width()) {
            flush();
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty()) flush();
    return y - rect.top;
}

int WxRibbonCanvas::DrawText(const std::wstring& text, const RibbonRect& rect, RibbonColour colour, unsigned format)
{
    if (text.empty() || rect.IsEmpty()) return 0;
    SelectFont(format);
    m_dc.SetTextForeground(ToWx(colour));
    // Clipping ends with the scope, on the early return for wrapped text too.
    wxDCClipper clip(m_dc, ToWx(rect));
    wxString shown(text);
    if (format & kTextWordBreak) return DrawWrapped(shown, rect);
    // One line asked: a line break in the text is a space, not a second line the rectangle cuts.
    if (format & kTextSingleLine) {
        // The pair is replaced first, so a Windows line break becomes one space and not two.
        shown.Replace("\r\n", " ");
        shown.Replace("\n", " ");
        shown.Replace("\r", " ");
    }
    // Ellipsize measures with the device context's current font, so SelectFont has to come
    // earlier.
    if (format & kTextEllipsis)
        shown = wxControl::Ellipsize(shown, m_dc, wxELLIPSIZE_END, rect.Width(), wxELLIPSIZE_FLAGS_NONE);
    int align = wxALIGN_LEFT;
    if (format & kTextCentre) align = wxALIGN_CENTRE_HORIZONTAL;
    else if (format & kTextRight) align = wxALIGN_RIGHT;
    if (format & kTextVCentre) align |= wxALIGN_CENTRE_VERTICAL;
    else if (format & kTextBottom) align |= wxALIGN_BOTTOM;
    m_dc.DrawLabel(shown, ToWx(rect), align);
    return m_dc.GetCharHeight();
}

void WxRibbonCanvas::FillRect(const RibbonRect& rect, RibbonColour colour)
{
    if (colour.IsNone() || rect.IsEmpty()) return;
    // Without this, the rectangle would be outlined with whatever pen was used last.
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(ToWx(colour)));
    m_dc.DrawRectangle(ToWx(rect));
}

void WxRibbonCanvas::FrameRect(const RibbonRect& rect, RibbonColour colour)
{
    if (colour.IsNone() || rect.IsEmpty()) return;
    m_dc.SetPen(wxPen(ToWx(colour)));
    // Keeps what is already drawn inside the frame.
    m_dc.SetBrush(*wxTRANSPARENT_BRUSH);
    m_dc.DrawRectangle(ToWx(rect));
}

void WxRibbonCanvas::DrawLine(RibbonPoint from, RibbonPoint to, RibbonColour colour)
{
    if (colour.IsNone()) return;
    m_dc.SetPen(wxPen(ToWx(colour)));
    // wxDC leaves out the end point, so a line from x = 1 to x = 9 stops at 8.
    m_dc.DrawLine(from.x, from.y, to.x, to.y);
}

void WxRibbonCanvas::FillPolygon(const std::vector<RibbonPoint>& points, RibbonColour colour)
{
    if (colour.IsNone() || points.empty()) return;
    std::vector<wxPoint> wxPoints;
    for (const RibbonPoint& p : points) wxPoints.emplace_back(p.x, p.y);
    // The outline has the fill's colour, so the border pixels belong to the shape.
    m_dc.SetPen(wxPen(ToWx(colour)));
    m_dc.SetBrush(wxBrush(ToWx(colour)));
    m_dc.DrawPolygon(static_cast<int>(wxPoints.size()), wxPoints.data());
}

void WxRibbonCanvas::FillEllipse(const RibbonRect& rect, RibbonColour fill, RibbonColour outline)
{
    // Fill and outline can be left out independently of each other.
    m_dc.SetPen(outline.IsNone() ? *wxTRANSPARENT_PEN : wxPen(ToWx(outline)));
    m_dc.SetBrush(fill.IsNone() ? *wxTRANSPARENT_BRUSH : wxBrush(ToWx(fill)));
    m_dc.DrawEllipse(ToWx(rect));
}

void WxRibbonCanvas::DrawImage(const RibbonImage& image, const RibbonRect& rect, bool disabled)
{
    if (image.IsEmpty() || rect.IsEmpty()) return;
    wxImage converted = ToWxImage(image);
    // An image that already has the right size skips the resampling, which could blur it.
    if (converted.GetWidth() != rect.Width() || converted.GetHeight() != rect.Height())
        converted.Rescale(rect.Width(), rect.Height(), wxIMAGE_QUALITY_HIGH);
    if (disabled) converted = converted.ConvertToDisabled();
    m_dc.DrawBitmap(wxBitmap(converted), rect.left, rect.top, true);
}

}  // namespace vx::ribbon
