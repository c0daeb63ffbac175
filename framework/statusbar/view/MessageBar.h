#pragma once

#include <functional>
#include <optional>
#include <string>

#include <wx/bitmap.h>
#include <wx/window.h>

namespace vx::ribbon {

// A caption bar in message mode: an image, a text, a button that sends a command to the
// parent, and a close box; its own colours, margins and an optional fixed height. A program
// derives from it to add parts of its own and overrides RecalcLayout and DrawExtras.
class MessageBar : public wxWindow {
public:
    enum class Part { None, Text, Image, Button, CloseBox };

    explicit MessageBar(wxWindow* parent, wxWindowID id = wxID_ANY);

    void SetText(const std::wstring& text);
    const std::wstring& GetText() const { return text_; }
    void SetButton(const std::wstring& text, int commandId);
    void RemoveButton() { SetButton({}, 0); }
    void EnableButton(bool enable);
    bool IsButtonEnabled() const { return buttonEnabled_; }
    void SetButtonToolTip(const std::wstring& text) { buttonToolTip_ = text; }
    // The colour marks the image's transparent pixels.
    void SetImage(const wxBitmap& bitmap, const wxColour& transparent);
    void RemoveImage();
    void SetImageToolTip(const std::wstring& text) { imageToolTip_ = text; }
    void ShowCloseBox(bool show);
    void SetCloseBoxToolTip(const std::wstring& text) { closeToolTip_ = text; }
    // Without a colour the visual manager's information-area colours apply.
    void SetBarColour(std::optional<wxColour> colour);
    void SetTextColour(std::optional<wxColour> colour);
    void SetMargins(int horizontal, int vertical);
    // Zero: the height follows the content.
    void SetFixedHeight(int height);
    // Runs after the close box has hidden the bar.
    void SetCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }

    virtual void RecalcLayout();
    int GetBarHeight() const { return barHeight_; }
    Part HitTest(const wxPoint& point) const;
    const wxRect& GetTextRect() const { return textRect_; }
    const wxRect& GetButtonRect() const { return buttonRect_; }
    const wxRect& GetCloseBoxRect() const { return closeRect_; }
    const wxRect& GetImageRect() const { return imageRect_; }

protected:
    // Parts a program adds: drawn after the built-in ones, clicked before them.
    virtual void DrawExtras(wxDC& dc) {}
    virtual bool OnExtraClick(const wxPoint& point) { return false; }
    virtual std::wstring ExtraToolTip(const wxPoint& point) const { return {}; }
    int HorizontalMargin() const { return marginX_; }
    int VerticalMargin() const { return marginY_; }
    // What remains for the text after the built-in parts; derived layouts take from it.
    void SetTextRect(const wxRect& rect) { textRect_ = rect; }
    wxSize TextExtent(const std::wstring& text) const;

private:
    int ContentHeight() const;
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

    std::wstring text_;
    std::wstring buttonText_;
    std::wstring buttonToolTip_;
    std::wstring imageToolTip_;
    std::wstring closeToolTip_;
    int buttonCommand_ = 0;
    bool buttonEnabled_ = true;
    wxBitmap image_;
    bool closeBox_ = true;
    std::optional<wxColour> barColour_;
    std::optional<wxColour> textColour_;
    int marginX_ = 4;
    int marginY_ = 2;
    int fixedHeight_ = 0;
    int barHeight_ = 0;
    Part pressed_ = Part::None;
    Part hot_ = Part::None;
    wxRect textRect_;
    wxRect buttonRect_;
    wxRect closeRect_;
    wxRect imageRect_;
    std::function<void()> closeHandler_;
};

}  // namespace vx::ribbon
