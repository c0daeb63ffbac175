/*
 * Wraps and measures a title and a body, places them in a small window and paints them. SetText
 * does the work in order: Measure fills the stored lines, Arrange turns the two sizes into
 * rectangles, and the window takes the resulting one. Draw only reads the stored lines and layout,
 * so both must come from the same SetText. The starting corner is the window's own position, so
 * the window has to be moved before SetText is called.
 */
#include "CVxAVPageViewTooltip.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>

namespace {

const wxColour kBackground(255, 251, 192);
const wxColour kGrey(80, 80, 80);
constexpr int kMargin = 3;
constexpr int kTitleGap = 5;
constexpr int kMinimumWidth = 50;
constexpr int kRightInset = 20;

// "Tahoma" where it is installed, else the desktop's sans-serif face.
wxFont TooltipFont(int pixels, int weight)
{
    // A width of 0 leaves the toolkit to choose the character width that suits the pixel height.
    wxFontInfo info(wxSize(0, pixels));
    info.FaceName("Tahoma").Family(wxFONTFAMILY_SWISS);
    wxFont font(info);
    font.SetNumericWeight(weight);
    return font;
}

}  // namespace

CVxAVPageViewTooltip::CVxAVPageViewTooltip(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(100, 100), wxBORDER_NONE),
      m_titleFont(TooltipFont(13, 700)),
      m_bodyFont(TooltipFont(14, 100))
{
    // wxAutoBufferedPaintDC requires this style; it also stops the system from erasing the
    // background before each paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Hide();
    Bind(wxEVT_PAINT, &CVxAVPageViewTooltip::OnPaint, this);
}

std::vector<std::wstring> CVxAVPageViewTooltip::Wrap(const std::wstring& text, int width,
                                                     const std::function<int(const std::wstring&)>& measure)
{
    std::vector<std::wstring> lines;
    size_t start = 0;
    // The bound is inclusive so that empty text, or text after a final line break, still yields
    // one empty line: "a\n" gives "a" and "".
    while (start <= text.size()) {
        const size_t end = std::min(text.find(L'\n', start), text.size());
        std::wstring line;
        size_t word = start;
        while (word < end) {
            size_t next = text.find(L' ', word);
            if (next == std::wstring::npos || next > end) next = end;
            const std::wstring piece = text.substr(word, next - word);
            // Two spaces in a row produce an empty piece, which keeps the extra space inside a
            // line; spaces at the start of a line vanish because the line is still empty.
            const std::wstring joined = line.empty() ? piece : line + L' ' + piece;
            if (!line.empty() && measure(joined) > width) {
                lines.push_back(line);
                line = piece;
            } else {
                line = joined;
            }
            word = next + 1;
        }
        lines.push_back(line);
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

CVxAVPageViewTooltip::Layout CVxAVPageViewTooltip::Arrange(const wxPoint& topLeft, const wxSize& title,
                                                           const wxSize& body, const wxSize& parent)
{
    Layout layout;
    const bool hasTitle = title.x > 0 || title.y > 0, hasBody = body.x > 0 || body.y > 0;
    if (!hasTitle && !hasBody) return layout;
    layout.separator = hasTitle && hasBody;
    layout.title = wxRect(wxPoint(kMargin, kMargin), title);
    layout.body = wxRect(wxPoint(kMargin, kMargin + (layout.separator ? title.y + kTitleGap : 0)), body);
    const int width = std::max(title.x, body.x) + 2 * kMargin;
    // GetBottom is the last pixel inside, hence the + 1. A title 13 high and a body 20 high put
    // the body at 3 + 13 + 5 = 21, ending at 40, so the height is 38 and the window 44 with its
    // margins.
    const int height = std::max(layout.title.GetBottom(), layout.body.GetBottom()) + 1 - kMargin;
    wxRect window(topLeft, wxSize(std::max(width, kMinimumWidth), height + 2 * kMargin));
    if (window.x < 0) window.x = 0;
    // A window that overruns the right edge is set 20 pixels in from it: 120 wide at x = 250 in a
    // parent of 300 moves to 160. At the bottom it sits flush.
    if (window.GetRight() + 1 > parent.x) window.x = parent.x - kRightInset - window.width;
    if (window.y < 0) window.y = 0;
    if (window.GetBottom() + 1 > parent.y) window.y = parent.y - window.height;
    layout.window = window;
    return layout;
}

wxSize CVxAVPageViewTooltip::Measure(const std::wstring& text, const wxFont& font, std::vector<std::wstring>& lines)
{
    lines.clear();
    if (text.empty()) return wxSize();
    wxClientDC dc(this);
    dc.SetFont(font);
    lines = Wrap(text, kWrapWidth, [&dc](const std::wstring& line) { return dc.GetTextExtent(line).x; });
    wxSize size(0, 0);
    for (const std::wstring& line : lines) {
        size.x = std::max(size.x, dc.GetTextExtent(line).x);
        // Draw advances by the same character height, so the measured height fits what is painted.
        size.y += dc.GetCharHeight();
    }
    return size;
}

void CVxAVPageViewTooltip::SetText(const std::wstring& title, const std::wstring& body)
{
    const wxSize titleSize = Measure(title, m_titleFont, m_titleLines);
    const wxSize bodySize = Measure(body, m_bodyFont, m_bodyLines);
    m_layout = Arrange(GetPosition(), titleSize, bodySize, GetParent()->GetClientSize());
    SetSize(m_layout.window);
    Refresh();
}

void CVxAVPageViewTooltip::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc);
}

void CVxAVPageViewTooltip::Draw(wxDC& dc) const
{
    const wxSize client = GetClientSize();
    dc.SetBackground(wxBrush(kBackground));
    dc.Clear();
    dc.SetTextForeground(*wxBLACK);
    const auto drawLines = [&dc](const std::vector<std::wstring>& lines, const wxRect& area) {
        int y = area.y;
        for (const std::wstring& line : lines) {
            dc.DrawText(line, area.x, y);
            y += dc.GetCharHeight();
        }
    };
    dc.SetFont(m_titleFont);
    // A tooltip without a title has no room for one: nothing stands in for it.
    drawLines(m_titleLines, m_layout.title);
    dc.SetFont(m_bodyFont);
    drawLines(m_bodyLines, m_layout.body);
    if (m_layout.separator) {
        dc.SetPen(wxPen(kGrey, 2));
        // With the title's last row at 15 the line is at 18, the middle of the five-pixel gap (16
        // to 20).
        const int y = m_layout.title.GetBottom() + 1 + 2;
        dc.DrawLine(kMargin, y, client.x - 4, y);
    }
    dc.SetPen(wxPen(kGrey));
    // The frame is drawn last, over the finished content, so its rectangle must not be filled.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(wxRect(client));
}
