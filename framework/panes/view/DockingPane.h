#pragma once

#include <functional>
#include <memory>
#include <string>

#include <wx/bitmap.h>
#include <wx/panel.h>

#include "DockSide.h"
#include "PanelToolBarButton.h"

namespace vx::panes {

class PanelToolBar;

// A window docked on one side of the frame, in which its owner shows windows of its own,
// optionally under a panel tool bar. The activation handler runs when the pane is shown and
// when it is resized while it is its side's current pane.
class DockingPane : public wxPanel {
public:
    DockingPane(wxWindow* parent, int id, DockSide side, int order);

    DockSide GetSide() const { return side_; }
    int GetOrder() const { return order_; }
    const std::wstring& GetTitle() const { return title_; }
    void SetTitle(const std::wstring& title) { title_ = title; }
    const std::wstring& GetToolTip() const { return toolTip_; }
    void SetToolTipText(const std::wstring& text) { toolTip_ = text; }
    const wxBitmap& GetIcon() const { return icon_; }
    void SetIcon(const wxBitmap& icon) { icon_ = icon; }

    void SetActivationHandler(std::function<void()> handler) { activation_ = std::move(handler); }
    // The host tells the pane when it becomes or stops being its side's current pane.
    void SetCurrent(bool current);
    bool IsCurrent() const { return current_; }
    void Activate();

    // Made once; later calls answer the same bar.
    PanelToolBar* CreateToolBar();
    PanelToolBar* GetToolBar() const { return toolBar_; }
    // Without a tool bar the height is 0 and sizing and adding do nothing.
    int GetToolBarHeight() const;
    void SetToolBarSize(int width, int height);
    void AddToolBarButton(std::unique_ptr<PanelToolBarButton> button);

private:
    void OnSize(wxSizeEvent& event);

    DockSide side_;
    int order_;
    std::wstring title_;
    std::wstring toolTip_;
    wxBitmap icon_;
    std::function<void()> activation_;
    PanelToolBar* toolBar_ = nullptr;
    bool current_ = false;
};

}  // namespace vx::panes
