/*
 * Shows a message strip with optional image, button and close box, and turns clicks on it into a
 * command or a close. Setters that affect size or position go through RecalcLayout, which wraps
 * the text, settles the height and cuts the client area into one rectangle per part. Painting and
 * hit testing both use those rectangles, so what is drawn is also what can be clicked. Mouse
 * handlers track the hot and the pressed part, and a click counts when press and release fall on
 * the same one. Hooks for extras can reserve width, draw, take mouse events and supply tooltips.
 */
#include "MessageBar.h"

#include <algorithm>

#include <wx/control.h>
#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "ribbon/model/RibbonVisualManager.h"
#include "ribbon/view/WxRibbonCanvas.h"
#include "ui/WrappedLabel.h"

namespace vx::ribbon {

namespace {

constexpr int kCloseBoxSize = 16;
constexpr int kInset = 4;
constexpr int kButtonPadding = 20;
constexpr int kButtonInset = 5;
// Narrower than this many average characters, the text stays on one line rather than stack up.
constexpr int kLeastWrapCharacters = 12;

}  // namespace

MessageBar::MessageBar(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)
{
    // Needed by the buffered paint dc in OnPaint: the background is not erased separately, and
    // OnPaint covers the whole client area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The base class asked before this class's answer to AcceptsFocus() was in place.
    SetCanFocus(false);
    Bind(wxEVT_PAINT, &MessageBar::OnPaint, this);
    Bind(wxEVT_SIZE, &MessageBar::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &MessageBar::OnLeftDown, this);
    // Quick repeated clicks are clicks of their own.
    Bind(wxEVT_LEFT_DCLICK, &MessageBar::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &MessageBar::OnLeftUp, this);
    Bind(wxEVT_MOTION, &MessageBar::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &MessageBar::OnLeave, this);
    // Gives the bar a height and a minimum size before its parent first lays it out.
    RecalcLayout();
}

void MessageBar::SetText(const std::wstring& text)
{
    m_text = text;
    RecalcLayout();
}

void MessageBar::SetButton(const std::wstring& text, int commandId)
{
    m_buttonText = text;
    m_buttonCommand = commandId;
    RecalcLayout();
}

void MessageBar::ShowButton(bool show)
{
    m_buttonShown = show;
    RecalcLayout();
}

void MessageBar::EnableButton(bool enable)
{
    // Enabling moves nothing, so a repaint is enough. Hiding the button does change the layout.
    m_buttonEnabled = enable;
    Refresh();
}

void MessageBar::SetImage(const wxBitmap& bitmap, const wxColour& transparent)
{
    m_image = bitmap;
    // The bitmap takes ownership of the mask, so it is not deleted here.
    if (m_image.IsOk()) m_image.SetMask(new wxMask(m_image, transparent));
    RecalcLayout();
}

void MessageBar::ShowCloseBox(bool show)
{
    m_closeBox = show;
    RecalcLayout();
}

void MessageBar::SetBarColour(std::optional<wxColour> colour)
{
    m_barColour = colour;
    Refresh();
}

void MessageBar::SetFixedHeight(int height)
{
    // Zero or less goes back to the height of the content, since RecalcLayout uses a fixed height
    // only above 0.
    m_fixedHeight = std::max(0, height);
    RecalcLayout();
}

// Empty text is measured as "Ag", so its height is still that of a full line; ContentHeight relies
// on this.
wxSize MessageBar::TextExtent(const std::wstring& text) const { return GetTextExtent(text.empty() ? L"Ag" : text); }

int MessageBar::ContentHeight() const
{
    // Counts the wrapped lines, so m_shownText has to be up to date before this is called. Two
    // lines of 16 without button text or image come to 32 + 2 + 8 = 42, plus both vertical
    // margins.
    const int lines = static_cast<int>(m_shownText.Freq('\n')) + 1;
    // A hidden button's text counts too.
    const int text = lines * TextExtent({}).y + (m_buttonText.empty() ? 2 : 12);
    const int image = m_image.IsOk() ? m_image.GetHeight() : 0;
    return std::max(text, image) + 2 * m_marginY + 8;
}

int MessageBar::TextWidth(int barWidth) const
{
    // The text's width is needed before the rectangles exist, because wrapping decides the height
    // they are built on. These deductions follow the steps in RecalcLayout, and a change in one
    // place needs the same in the other. A bar 400 wide with only a close box leaves 400 - 8 - 18
    // = 374.
    int width = barWidth - 2 * kInset;
    if (m_closeBox) width -= kCloseBoxSize + 2;
    if (m_image.IsOk()) width -= m_image.GetWidth() + m_marginX;
    if (m_buttonShown && !m_buttonText.empty()) width -= TextExtent(m_buttonText).x + 3 * m_marginX + kButtonPadding;
    if (const int extra = ExtraWidth()) width -= extra + m_marginX;
    return width;
}

void MessageBar::RecalcLayout()
{
    const int textWidth = TextWidth(GetClientSize().x);
    m_shownText = textWidth >= kLeastWrapCharacters * GetCharWidth() ? vx::fw::WrappedLabel::Wrap(m_text, textWidth, *this)
                                                                     : wxString(m_text);
    const int height = m_fixedHeight > 0 ? m_fixedHeight : ContentHeight();
    if (height != m_barHeight) {
        // Stored before the parent lays out, because that can size this bar and lead back here
        // through OnSize. The inner call then finds the same height and does not start another
        // parent layout.
        m_barHeight = height;
        SetMinSize(wxSize(-1, m_barHeight));
        InvalidateBestSize();
        // A size comes from the parent's layout, which goes on to place what follows the bar for
        // its old height: the parent lays out again once that layout is done.
        if (m_sizing)
            CallAfter([this] { if (GetParent()) GetParent()->Layout(); });
        else if (GetParent())
            GetParent()->Layout();
    }
    // Uses the new height rather than the window's current one, which the parent may not have
    // applied yet.
    const wxRect client(wxPoint(0, 0), wxSize(GetClientSize().x, m_barHeight));
    // In a bar 400 wide GetRight is 399, so the box covers 381 to 396.
    m_closeRect = m_closeBox ? wxRect(client.GetRight() - 18, client.y + 7, kCloseBoxSize, kCloseBoxSize) : wxRect();
    wxRect area = wxRect(client).Deflate(kInset, kInset);
    if (m_closeBox) area.SetRight(m_closeRect.x - kInset);
    m_imageRect = {};
    if (m_image.IsOk()) {
        const wxSize size = m_image.GetSize();
        // An image taller than the area starts at its top instead of being centred, which would
        // push it above the bar's inset.
        const int top = area.height <= size.y ? area.y : area.y + (area.height - size.y) / 2;
        m_imageRect = wxRect(wxPoint(area.x, top), size);
        // The right edge stays: wxRect::SetLeft would move it with the left one.
        const int left = m_imageRect.GetRight() + 1 + m_marginX;
        area.width -= left - area.x;
        area.x = left;
    }
    m_buttonRect = {};
    if (m_buttonShown && !m_buttonText.empty()) {
        const int width = TextExtent(m_buttonText).x + 2 * m_marginX + kButtonPadding;
        // The button takes the right end of what is left, so the area's right edge then moves to a
        // margin before it.
        m_buttonRect = wxRect(area.GetRight() + 1 - width, area.y + kButtonInset, width, area.height - 2 * kButtonInset);
        area.SetRight(m_buttonRect.x - m_marginX);
    }
    if (const int extra = ExtraWidth()) area.SetRight(area.GetRight() - extra - m_marginX);
    m_textRect = area;
    Refresh();
}

MessageBar::Part MessageBar::HitTest(const wxPoint& point) const
{
    // A part that is hidden has an empty rectangle, which contains no point, so no visibility
    // checks are needed here.
    if (m_closeRect.Contains(point)) return Part::CloseBox;
    if (m_buttonRect.Contains(point)) return Part::Button;
    if (m_imageRect.Contains(point)) return Part::Image;
    if (m_textRect.Contains(point)) return Part::Text;
    return Part::None;
}

void MessageBar::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxRect client = GetClientRect();
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    WxRibbonCanvas canvas(dc);
    // A wxRect's right and bottom are the last pixels inside, a RibbonRect's lie one past them,
    // hence the + 1.
    const RibbonRect whole{client.x, client.y, client.GetRight() + 1, client.GetBottom() + 1};
    vm.OnFillBar(canvas, whole);
    if (m_barColour) {
        dc.SetBrush(*m_barColour);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(wxRect(client).Deflate(0, m_marginY));
    } else {
        vm.OnDrawCaptionBarInfoArea(canvas, whole.Deflated(0, m_marginY));
    }
    dc.SetFont(GetFont());
    dc.SetTextForeground(WxRibbonCanvas::ToWx(vm.Globals().text));
    DrawButton(dc);
    {
        // The clipper's scope ends before the image, close box and extras are drawn, so only the
        // text is cut off at its rectangle.
        const wxDCClipper clip(dc, m_textRect);
        dc.DrawLabel(m_shownText, m_textRect, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    }
    if (m_image.IsOk()) dc.DrawBitmap(m_image, m_imageRect.GetPosition(), true);
    DrawCloseBox(dc);
    DrawExtras(dc);
}

void MessageBar::DrawButton(wxDC& dc)
{
    if (m_buttonRect.IsEmpty()) return;
    int flags = 0;
    // The button looks pressed only while the pointer is still over it, which matches OnLeftUp: a
    // release elsewhere sends nothing.
    if (!m_buttonEnabled) flags |= wxCONTROL_DISABLED;
    else if (m_pressed == Part::Button && m_hot == Part::Button) flags |= wxCONTROL_PRESSED;
    else if (m_hot == Part::Button) flags |= wxCONTROL_CURRENT;
    wxRendererNative::Get().DrawPushButton(this, dc, m_buttonRect, flags);
    const wxString shown = wxControl::Ellipsize(m_buttonText, dc, wxELLIPSIZE_END, m_buttonRect.width - 2 * m_marginX);
    // Put back at the end, because DrawCloseBox takes its pen from the current text colour.
    const wxColour text = dc.GetTextForeground();
    // The theme draws the button, so its text takes the theme's colour too.
    dc.SetTextForeground(wxSystemSettings::GetColour(m_buttonEnabled ? wxSYS_COLOUR_BTNTEXT : wxSYS_COLOUR_GRAYTEXT));
    dc.DrawLabel(shown, m_buttonRect, wxALIGN_CENTER);
    dc.SetTextForeground(text);
}

void MessageBar::DrawCloseBox(wxDC& dc)
{
    if (m_closeRect.IsEmpty()) return;
    if (m_hot == Part::CloseBox) {
        dc.SetBrush(WxRibbonCanvas::ToWx(RibbonVisualManager::Default().Globals().highlight));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(m_closeRect);
    }
    dc.SetPen(wxPen(dc.GetTextForeground(), 2));
    const wxRect cross = wxRect(m_closeRect).Deflate(4);
    dc.DrawLine(cross.GetTopLeft(), cross.GetBottomRight());
    dc.DrawLine(cross.GetTopRight(), cross.GetBottomLeft());
}

void MessageBar::OnSize(wxSizeEvent& event)
{
    // Tells RecalcLayout that the parent may be in the middle of its own layout, so a change of
    // height is passed on later.
    m_sizing = true;
    RecalcLayout();
    m_sizing = false;
    event.Skip();
}

void MessageBar::OnLeftDown(wxMouseEvent& event)
{
    if (OnExtraMouse(event)) return;
    m_pressed = HitTest(event.GetPosition());
    Refresh();
}

void MessageBar::OnLeftUp(wxMouseEvent& event)
{
    if (OnExtraMouse(event)) return;
    // The state is cleared before the command or the close handler runs, so that code finds no
    // press still pending.
    const Part pressed = m_pressed;
    m_pressed = Part::None;
    Refresh();
    if (pressed != HitTest(event.GetPosition())) return;
    if (pressed == Part::Button) SendButtonCommand();
    else if (pressed == Part::CloseBox) CloseByUser();
}

void MessageBar::SendButtonCommand()
{
    if (!m_buttonEnabled || m_buttonCommand == 0) return;
    wxCommandEvent command(wxEVT_MENU, m_buttonCommand);
    command.SetEventObject(this);
    // ProcessEvent runs the handlers before it returns, so the command has been handled by then.
    if (wxWindow* target = GetParent()) target->GetEventHandler()->ProcessEvent(command);
}

void MessageBar::CloseByUser()
{
    // Hidden first, so the parent's layout gives the bar's room away, and the close handler runs
    // last with the bar already gone from view.
    Hide();
    if (GetParent()) GetParent()->Layout();
    if (m_closeHandler) m_closeHandler();
}

void MessageBar::OnMotion(wxMouseEvent& event)
{
    // Unlike in the button handlers, the answer is ignored: the hot part and the tooltip are kept
    // current even when an extra uses the event.
    OnExtraMouse(event);
    const Part hot = HitTest(event.GetPosition());
    std::wstring tip = ExtraToolTip(event.GetPosition());
    if (tip.empty()) {
        if (hot == Part::CloseBox) tip = m_closeToolTip;
        else if (hot == Part::Button) tip = m_buttonToolTip;
        else if (hot == Part::Image) tip = m_imageToolTip;
        else if (hot == Part::Text) tip = m_text;
    }
    // The tooltip is set only when its text differs, so moving within one part does not set it
    // again each time.
    if (tip.empty()) UnsetToolTip();
    else if (GetToolTipText() != tip) SetToolTip(tip);
    if (hot == m_hot) return;
    m_hot = hot;
    Refresh();
}

void MessageBar::OnLeave(wxMouseEvent& event)
{
    OnExtraMouse(event);
    m_hot = Part::None;
    // Dropping the press here means that leaving with the button held and coming back to release
    // does not count as a click.
    m_pressed = Part::None;
    Refresh();
}

}  // namespace vx::ribbon
