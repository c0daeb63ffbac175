#pragma once

#include <wx/window.h>

#include "RibbonBarObserver.h"
#include "RibbonEditFields.h"
#include "RibbonStatusBar.h"

namespace vx::ribbon {

// The window that shows a RibbonStatusBar: paints it, lays it out on resize and on model
// changes, puts text fields over its edits, highlights and presses elements, sends their
// commands, drags sliders and asks the command target for element states on idle.
class RibbonStatusBarWindow : public wxWindow, public RibbonBarObserver {
public:
    static constexpr int kHeight = 24;

    RibbonStatusBarWindow(wxWindow* parent, RibbonStatusBar& bar, wxWindowID id = wxID_ANY);
    ~RibbonStatusBarWindow() override;

    RibbonStatusBar& GetBar() { return bar_; }
    void RecalcLayout();

    void OnRibbonInvalidate(const RibbonRect& rect) override;
    void OnRibbonLayoutChanged() override { RecalcLayout(); }
    void OnRibbonEditTextChanged(RibbonEdit& edit) override { fields_.ShowText(edit); }
    void OnRibbonElementGone(RibbonElement& element) override;
    wxTextCtrl* GetField(const RibbonEdit& edit) const { return fields_.GetField(edit); }
    void OnRibbonBarGone() override { barGone_ = true; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnIdle(wxIdleEvent& event);
    void SetHot(RibbonElement* element);

    RibbonStatusBar& bar_;
    RibbonEditFields fields_;
    RibbonElement* hot_ = nullptr;
    RibbonElement* pressed_ = nullptr;
    RibbonElement* captured_ = nullptr;
    bool barGone_ = false;
};

}  // namespace vx::ribbon
