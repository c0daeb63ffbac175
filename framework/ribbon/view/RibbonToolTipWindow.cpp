/*
 * Keeps a title and a description, sizes a window to fit them and paints them with an optional
 * icon. SetContent comes first, then ShowAt, which measures the content with the same hooks that
 * OnPaint later draws with. A subclass that overrides the icon size or the description therefore
 * changes both the window's size and its picture.
 */
#include "RibbonToolTipWindow.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>

#include "ribbon/model/RibbonTextFormat.h"
#include "ribbon/model/RibbonVisualManager.h"
#include "WxRibbonCanvas.h"

namespace vx::ribbon {

namespace {

constexpr int kPadding = 6;

}  // namespace

RibbonToolTipWindow::RibbonToolTipWindow(wxWindow* parent) : wxPopupWindow(parent, wxBORDER_NONE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &RibbonToolTipWindow::OnPaint, this);
}

void RibbonToolTipWindow::SetContent(std::uint32_t id, const std::wstring& title, const std::wstring& description,
                                     bool showDescription, int maxDescriptionWidth)
{
    m_id = id;
    m_title = title;
    m_description = description;
    m_showDescription = showDescription;
    m_maxDescriptionWidth = maxDescriptionWidth;
}

RibbonSize RibbonToolTipWindow::OnDrawDescription(RibbonCanvas& canvas, const RibbonRect& rect, bool calculateOnly)
{
    // The empty size also tells Measure to leave out the gap under the title.
    if (!m_showDescription || m_description.empty()) return {};
    const RibbonSize one = canvas.TextExtent(m_description);
    const int width = std::min(one.width, m_maxDescriptionWidth);
    // Word wrap needs the final width; an estimate of the lines is enough to size the window.
    const int lines = (one.width + width - 1) / std::max(width, 1) + 1;
    // A text 700 wide with a limit of 300 gives (700 + 299) / 300 + 1 = 4 lines: three by width
    // and one to spare for lines that break early at a word.
    const RibbonSize size{width, lines * one.height};
    if (!calculateOnly)
        canvas.DrawText(m_description, {rect.left, rect.top, rect.left + width, rect.bottom},
                        RibbonVisualManager::Default().Roles().text, kTextWordBreak);
    return size;
}

wxSize RibbonToolTipWindow::Measure(RibbonCanvas& canvas)
{
    const RibbonSize title = canvas.TextExtent(m_title, kTextBold);
    const RibbonSize icon = GetIconSize();
    const RibbonSize description = OnDrawDescription(canvas, {0, 0, m_maxDescriptionWidth, 1000}, true);
    // The icon's gap counts only when there is an icon. A title of 120, an icon of 32 and a
    // description of 200 give max(120, 32 + 6 + 200) = 238, and the padding on both sides makes it
    // 250.
    const int width = std::max(title.width, icon.width + (icon.width ? kPadding : 0) + description.width);
    const int height = title.height + (description.height ? kPadding + std::max(description.height, icon.height) : 0);
    return {width + 2 * kPadding, height + 2 * kPadding};
}

void RibbonToolTipWindow::ShowAt(const wxPoint& screenPoint)
{
    wxClientDC dc(this);
    WxRibbonCanvas canvas(dc);
    SetSize(wxRect(screenPoint, Measure(canvas)));
    Show();
    // Show() has no effect on a window that is already visible, so new content needs this to be
    // painted.
    Refresh();
}

void RibbonToolTipWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    WxRibbonCanvas canvas(dc);
    const wxSize size = GetClientSize();
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    vm.OnFillToolTip(canvas, {0, 0, size.x, size.y});
    const RibbonSize title = canvas.TextExtent(m_title, kTextBold);
    canvas.DrawText(m_title, RibbonRect::FromSize(kPadding, kPadding, size.x - 2 * kPadding, title.height),
                    vm.Roles().text, kTextBold | kTextSingleLine);
    const int top = kPadding + title.height + kPadding;
    const RibbonSize icon = GetIconSize();
    if (!icon.IsEmpty()) OnDrawIcon(canvas, RibbonRect::FromSize(kPadding, top, icon.width, icon.height));
    // These offsets must match the sums in Measure, or the description no longer fits the window.
    // An icon 32 wide puts the text at 6 + 32 + 6 = 44, and without one it starts at 6.
    const int left = kPadding + (icon.width ? icon.width + kPadding : 0);
    OnDrawDescription(canvas, {left, top, size.x - kPadding, size.y - kPadding}, false);
}

}  // namespace vx::ribbon
