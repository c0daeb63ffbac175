#pragma once

#include <functional>

#include <wx/window.h>

#include "ribbon/model/RibbonBarObserver.h"
#include "ribbon/view/RibbonEditFields.h"
#include "statusbar/model/RibbonStatusBar.h"

namespace vx::ribbon {

// The window that shows a RibbonStatusBar: paints it, lays it out on resize and on model
// changes, puts text fields over its edits, highlights and presses elements, sends their
// commands, drags sliders and asks the command target for element states on idle.
class RibbonStatusBarWindow : public wxWindow, public RibbonBarObserver {
public:
    static constexpr int kHeight = 24;

    RibbonStatusBarWindow(wxWindow* parent, RibbonStatusBar& bar, wxWindowID id = wxID_ANY);
    ~RibbonStatusBarWindow() override;
    // A click on a button leaves the keyboard where it was; the bar's edits have fields of their own.
    bool AcceptsFocus() const override { return false; }

    RibbonStatusBar& GetBar() { return m_bar; }
    void RecalcLayout();

    void OnRibbonInvalidate(const RibbonRect& rect) override;
    void OnRibbonLayoutChanged() override { RecalcLayout(); }
    void OnRibbonEditTextChanged(RibbonEdit& edit) override { m_fields.ShowText(edit); }
    void OnRibbonElementGone(RibbonElement& element) override;
    wxTextCtrl* GetField(const RibbonEdit& edit) const { return m_fields.GetField(edit); }
    // Where Escape in a field, Tab from the last and Shift+Tab from the first send the keyboard.
    void SetKeyboardExit(std::function<void()> exit) { m_fields.SetLeaveHandler(std::move(exit)); }
    // The keyboard comes in at the first field or at the last; false when the bar has none to take it.
    bool FocusEndField(bool first) { return IsShown() && m_fields.FocusEndField(first); }
    int EditWidthFor(const RibbonEdit& edit, const std::wstring& text) { return m_fields.EditWidthFor(edit, this, text); }
    void OnRibbonBarGone() override { m_barGone = true; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    // Presses only elements that count the second press; other buttons take one command.
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnIdle(wxIdleEvent& event);
    // Updates the command states; true when any changed.
    bool FollowCommandStates();
    void SetHot(RibbonElement* element);
    // The slider's part under the pointer, drawn hot.
    void SetHotPart(RibbonPoint point);
    // The hot element's tip, which may change as the pointer moves over its parts.
    void ShowToolTip();

    RibbonStatusBar& m_bar;
    RibbonEditFields m_fields;
    RibbonElement* m_hot = nullptr;
    RibbonElement* m_pressed = nullptr;
    RibbonElement* m_captured = nullptr;
    // Where the last press landed.
    const RibbonElement* m_lastDown = nullptr;
    bool m_barGone = false;
};

}  // namespace vx::ribbon
