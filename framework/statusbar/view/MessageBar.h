#pragma once

#include <functional>
#include <optional>
#include <string>

#include <wx/bitmap.h>
#include <wx/window.h>

namespace vx::ribbon {

// A caption bar in message mode: an image, a text, a button that sends a command to the
// parent, and a close box; its own colours, margins and an optional fixed height. A text longer
// than its room wraps, and the bar grows to show it whole. A button may be hidden: it keeps its
// text, which the height still counts, and its command. A program derives from it to add parts of
// its own (ExtraWidth, RecalcLayout, DrawExtras, OnExtraMouse).
class MessageBar : public wxWindow {
public:
    enum class Part { None, Text, Image, Button, CloseBox };

    explicit MessageBar(wxWindow* parent, wxWindowID id = wxID_ANY);
    // A click on the bar's button or close box leaves the keyboard where it was.
    bool AcceptsFocus() const override { return false; }

    void SetText(const std::wstring& text);
    const std::wstring& GetText() const { return m_text; }
    void SetButton(const std::wstring& text, int commandId);
    void RemoveButton() { SetButton({}, 0); }
    // Hidden, the button is neither laid out, drawn nor clickable.
    void ShowButton(bool show);
    bool IsButtonShown() const { return m_buttonShown; }
    void EnableButton(bool enable);
    bool IsButtonEnabled() const { return m_buttonEnabled; }
    void SetButtonToolTip(const std::wstring& text) { m_buttonToolTip = text; }
    // The colour marks the image's transparent pixels.
    void SetImage(const wxBitmap& bitmap, const wxColour& transparent);
    void SetImageToolTip(const std::wstring& text) { m_imageToolTip = text; }
    void ShowCloseBox(bool show);
    void SetCloseBoxToolTip(const std::wstring& text) { m_closeToolTip = text; }
    // Without a colour the visual manager's information-area colours apply.
    void SetBarColour(std::optional<wxColour> colour);
    // Zero: the height follows the content.
    void SetFixedHeight(int height);
    // Runs after the close box has hidden the bar.
    void SetCloseHandler(std::function<void()> handler) { m_closeHandler = std::move(handler); }

    virtual void RecalcLayout();
    int GetBarHeight() const { return m_barHeight; }
    Part HitTest(const wxPoint& point) const;
    const wxRect& GetTextRect() const { return m_textRect; }
    // The text as drawn: in lines no wider than the text's room.
    const wxString& GetShownText() const { return m_shownText; }
    const wxRect& GetButtonRect() const { return m_buttonRect; }
    const wxRect& GetImageRect() const { return m_imageRect; }
    const wxRect& GetCloseBoxRect() const { return m_closeRect; }

protected:
    // Parts a program adds: the room they take right of the text, drawn after the built-in
    // parts; they see each mouse event first and return true for one they took.
    virtual int ExtraWidth() const { return 0; }
    virtual void DrawExtras(wxDC& dc) {}
    virtual bool OnExtraMouse(const wxMouseEvent& event) { return false; }
    virtual std::wstring ExtraToolTip(const wxPoint& point) const { return {}; }
    int HorizontalMargin() const { return m_marginX; }
    wxSize TextExtent(const std::wstring& text) const;

private:
    int ContentHeight() const;
    // The room the text has in a bar of this width.
    int TextWidth(int barWidth) const;
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void DrawButton(wxDC& dc);
    void DrawCloseBox(wxDC& dc);
    void SendButtonCommand();
    void CloseByUser();

    std::wstring m_text;
    wxString m_shownText;
    std::wstring m_buttonText;
    std::wstring m_buttonToolTip;
    std::wstring m_imageToolTip;
    std::wstring m_closeToolTip;
    int m_buttonCommand = 0;
    bool m_buttonEnabled = true;
    bool m_buttonShown = true;
    wxBitmap m_image;
    bool m_closeBox = true;
    std::optional<wxColour> m_barColour;
    int m_marginX = 4;
    int m_marginY = 2;
    int m_fixedHeight = 0;
    int m_barHeight = 0;
    // Within a size event.
    bool m_sizing = false;
    Part m_pressed = Part::None;
    Part m_hot = Part::None;
    wxRect m_textRect;
    wxRect m_buttonRect;
    wxRect m_closeRect;
    wxRect m_imageRect;
    std::function<void()> m_closeHandler;
};

}  // namespace vx::ribbon
