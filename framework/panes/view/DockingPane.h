#pragma once

#include <functional>
#include <memory>
#include <string>

#include <wx/bitmap.h>
#include <wx/panel.h>

#include "panes/model/DockSide.h"
#include "PanelToolBarButton.h"

namespace vx::panes {

class PanelToolBar;

// A window docked on one side of the frame, in which its owner shows windows of its own,
// optionally under a panel tool bar. The activation handler runs when the pane is shown and
// when it is resized while it is its side's current pane.
class DockingPane : public wxPanel {
public:
    DockingPane(wxWindow* parent, int id, DockSide side, int order);

    DockSide GetSide() const { return m_side; }
    int GetOrder() const { return m_order; }
    const std::wstring& GetTitle() const { return m_title; }
    void SetTitle(const std::wstring& title) { m_title = title; }
    const std::wstring& GetToolTip() const { return m_toolTip; }
    void SetToolTipText(const std::wstring& text) { m_toolTip = text; }
    const wxBitmap& GetIcon() const { return m_icon; }
    void SetIcon(const wxBitmap& icon) { m_icon = icon; }

    void SetActivationHandler(std::function<void()> handler) { m_activation = std::move(handler); }
    // The host tells the pane when it becomes or stops being its side's current pane.
    void SetCurrent(bool current);
    bool IsCurrent() const { return m_current; }
    void Activate();

    // Made once, as a child of the window given (the pane itself by default); later calls
    // answer the same bar.
    PanelToolBar* CreateToolBar(wxWindow* parent = nullptr, wxWindowID id = wxID_ANY);
    PanelToolBar* GetToolBar() const { return m_toolBar; }
    // Without a tool bar the height is 0, sizing does nothing and a button added is dropped.
    int GetToolBarHeight() const;
    void SetToolBarSize(int width, int height);
    void AddToolBarButton(std::unique_ptr<PanelToolBarButton> button);

private:
    void OnSize(wxSizeEvent& event);

    DockSide m_side;
    int m_order;
    std::wstring m_title;
    std::wstring m_toolTip;
    wxBitmap m_icon;
    std::function<void()> m_activation;
    PanelToolBar* m_toolBar = nullptr;
    bool m_current = false;
};

}  // namespace vx::panes
