#include "MessageBar.h"

#include <algorithm>

#include <wx/control.h>
#include <wx/dcbuffer.h>
#include <wx/renderer.h>

#include "RibbonVisualManager.h"
#include "WxRibbonCanvas.h"

namespace vx::ribbon {

namespace {

constexpr int kCloseBoxSize = 16;
constexpr int kInset = 4;
constexpr int kButtonPadding = 20;
constexpr int kButtonInset = 5;

}  // namespace

MessageBar::MessageBar(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &MessageBar::OnPaint, this);
    Bind(wxEVT_SIZE, &MessageBar::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &MessageBar::OnLeftDown, this);
    // Quick repeated clicks are clicks of their own.
    Bind(wxEVT_LEFT_DCLICK, &MessageBar::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &MessageBar::OnLeftUp, this);
    Bind(wxEVT_MOTION, &MessageBar::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &MessageBar::OnLeave, this);
    RecalcLayout();
}

void MessageBar::SetText(const std::wstring& text)
{
    text_ = text;
    RecalcLayout();
}

void MessageBar::SetButton(const std::wstring& text, int commandId)
{
    buttonText_ = text;
    buttonCommand_ = commandId;
    RecalcLayout();
}

void MessageBar::EnableButton(bool enable)
{
    buttonEnabled_ = enable;
    Refresh();
}

void MessageBar::SetImage(const wxBitmap& bitmap, const wxColour& transparent)
{
    image_ = bitmap;
    if (image_.IsOk()) image_.SetMask(new wxMask(image_, transparent));
    RecalcLayout();
}

void MessageBar::RemoveImage()
{
    image_ = wxBitmap();
    RecalcLayout();
}

void MessageBar::ShowCloseBox(bool show)
{
    closeBox_ = show;
    RecalcLayout();
}

void MessageBar::SetBarColour(std::optional<wxColour> colour)
{
    barColour_ = colour;
    Refresh();
}

void MessageBar::SetTextColour(std::optional<wxColour> colour)
{
    textColour_ = colour;
    Refresh();
}

void MessageBar::SetMargins(int horizontal, int vertical)
{
    marginX_ = horizontal;
    marginY_ = vertical;
    RecalcLayout();
}

void MessageBar::SetFixedHeight(int height)
{
    fixedHeight_ = std::max(0, height);
    RecalcLayout();
}

wxSize MessageBar::TextExtent(const std::wstring& text) const { return GetTextExtent(text.empty() ? L"Ag" : text); }

int MessageBar::ContentHeight() const
{
    const int text = TextExtent(text_).y + (buttonText_.empty() ? 2 : 12);
    const int image = image_.IsOk() ? image_.GetHeight() : 0;
    return std::max(text, image) + 2 * marginY_ + 8;
}

void MessageBar::RecalcLayout()
{
    const int height = fixedHeight_ > 0 ? fixedHeight_ : ContentHeight();
    if (height != barHeight_) {
        barHeight_ = height;
        SetMinSize(wxSize(-1, barHeight_));
        InvalidateBestSize();
        if (GetParent()) GetParent()->Layout();
    }
    const wxRect client(wxPoint(0, 0), wxSize(GetClientSize().x, barHeight_));
    closeRect_ = closeBox_ ? wxRect(client.GetRight() - 18, client.y + 7, kCloseBoxSize, kCloseBoxSize) : wxRect();
    wxRect area = wxRect(client).Deflate(kInset, kInset);
    if (closeBox_) area.SetRight(closeRect_.x - kInset);
    imageRect_ = {};
    if (image_.IsOk()) {
        const wxSize size = image_.GetSize();
        const int top = area.height <= size.y ? area.y : area.y + (area.height - size.y) / 2;
        imageRect_ = wxRect(wxPoint(area.x, top), size);
        area.SetLeft(imageRect_.GetRight() + 1 + marginX_);
    }
    buttonRect_ = {};
    if (!buttonText_.empty()) {
        const int width = TextExtent(buttonText_).x + 2 * marginX_ + kButtonPadding;
        buttonRect_ = wxRect(area.GetRight() + 1 - width, area.y + kButtonInset, width, area.height - 2 * kButtonInset);
        area.SetRight(buttonRect_.x - marginX_);
    }
    textRect_ = area;
    Refresh();
}

MessageBar::Part MessageBar::HitTest(const wxPoint& point) const
{
    if (closeRect_.Contains(point)) return Part::CloseBox;
    if (buttonRect_.Contains(point)) return Part::Button;
    if (imageRect_.Contains(point)) return Part::Image;
    if (textRect_.Contains(point)) return Part::Text;
    return Part::None;
}

void MessageBar::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxRect client = GetClientRect();
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    WxRibbonCanvas canvas(dc);
    const RibbonRect whole{client.x, client.y, client.GetRight() + 1, client.GetBottom() + 1};
    vm.OnFillBar(canvas, whole);
    if (barColour_) {
        dc.SetBrush(*barColour_);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(wxRect(client).Deflate(0, marginY_));
    } else {
        vm.OnDrawCaptionBarInfoArea(canvas, whole.Deflated(0, marginY_));
    }
    dc.SetFont(GetFont());
    dc.SetTextForeground(textColour_.value_or(WxRibbonCanvas::ToWx(vm.Globals().text)));
    DrawButton(dc);
    const wxString shown = wxControl::Ellipsize(text_, dc, wxELLIPSIZE_END, std::max(textRect_.width, 0));
    dc.DrawLabel(shown, textRect_, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    if (image_.IsOk()) dc.DrawBitmap(image_, imageRect_.GetPosition(), true);
    DrawCloseBox(dc);
    DrawExtras(dc);
}

void MessageBar::DrawButton(wxDC& dc)
{
    if (buttonRect_.IsEmpty()) return;
    int flags = 0;
    if (!buttonEnabled_) flags |= wxCONTROL_DISABLED;
    else if (pressed_ == Part::Button && hot_ == Part::Button) flags |= wxCONTROL_PRESSED;
    else if (hot_ == Part::Button) flags |= wxCONTROL_CURRENT;
    wxRendererNative::Get().DrawPushButton(this, dc, buttonRect_, flags);
    const wxString shown = wxControl::Ellipsize(buttonText_, dc, wxELLIPSIZE_END, buttonRect_.width - 2 * marginX_);
    dc.DrawLabel(shown, buttonRect_, wxALIGN_CENTER);
}

void MessageBar::DrawCloseBox(wxDC& dc)
{
    if (closeRect_.IsEmpty()) return;
    if (hot_ == Part::CloseBox) {
        dc.SetBrush(WxRibbonCanvas::ToWx(RibbonVisualManager::Default().Globals().highlight));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(closeRect_);
    }
    dc.SetPen(wxPen(dc.GetTextForeground(), 2));
    const wxRect cross = wxRect(closeRect_).Deflate(4);
    dc.DrawLine(cross.GetTopLeft(), cross.GetBottomRight());
    dc.DrawLine(cross.GetTopRight(), cross.GetBottomLeft());
}

void MessageBar::OnSize(wxSizeEvent& event)
{
    RecalcLayout();
    event.Skip();
}

void MessageBar::OnLeftDown(wxMouseEvent& event)
{
    if (OnExtraClick(event.GetPosition())) return;
    pressed_ = HitTest(event.GetPosition());
    Refresh();
}

void MessageBar::OnLeftUp(wxMouseEvent& event)
{
    const Part pressed = pressed_;
    pressed_ = Part::None;
    Refresh();
    if (pressed != HitTest(event.GetPosition())) return;
    if (pressed == Part::Button) SendButtonCommand();
    else if (pressed == Part::CloseBox) CloseByUser();
}

void MessageBar::SendButtonCommand()
{
    if (!buttonEnabled_ || buttonCommand_ == 0) return;
    wxCommandEvent command(wxEVT_MENU, buttonCommand_);
    command.SetEventObject(this);
    if (wxWindow* target = GetParent()) target->GetEventHandler()->ProcessEvent(command);
}

void MessageBar::CloseByUser()
{
    Hide();
    if (GetParent()) GetParent()->Layout();
    if (closeHandler_) closeHandler_();
}

void MessageBar::OnMotion(wxMouseEvent& event)
{
    const Part hot = HitTest(event.GetPosition());
    std::wstring tip = ExtraToolTip(event.GetPosition());
    if (tip.empty()) {
        if (hot == Part::CloseBox) tip = closeToolTip_;
        else if (hot == Part::Button) tip = buttonToolTip_;
        else if (hot == Part::Image) tip = imageToolTip_;
        else if (hot == Part::Text) tip = text_;
    }
    if (tip.empty()) UnsetToolTip();
    else if (GetToolTipText() != tip) SetToolTip(tip);
    if (hot == hot_) return;
    hot_ = hot;
    Refresh();
}

void MessageBar::OnLeave(wxMouseEvent&)
{
    hot_ = Part::None;
    Refresh();
}

}  // namespace vx::ribbon
