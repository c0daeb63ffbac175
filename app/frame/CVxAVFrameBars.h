// The bars around the main window's documents: the info bar under the ribbon, the docking
// panes on the left, bottom and right with their tab bars and the choices that follow the front
// document, the output pane, and the status bar at the bottom. The host reaches them through
// HostFrameBars, plug-ins through the "ZevaDori" entries, the frame's command map through the
// routes.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "CVxAVDockState.h"
#include "CVxAVDockingControlBar.h"
#include "CVxAVFrameRoute.h"
#include "CVxAVSideBar.h"
#include "CVxAVStatusBar.h"
#include "host/HostFrameBars.h"
#include "model/CommandState.h"

namespace vx::fw {
class MainFrame;
}
namespace vx::panes {
class DockingHost;
class PanelToolBarButton;
}
namespace vx::ribbon {
class RibbonCommandTarget;
class RibbonStatusBarWindow;
}
class CVxAVInfoBar;
class CVxAVOutputBar;

class CVxAVFrameBars : public HostFrameBars {
public:
    static constexpr int kFirstPaneId[3] = {23501, 23551, 23601};
    static constexpr int kPanesPerSide = 50;

    // The bars come into the frame one by one, each creator false when its bar cannot be made.
    CVxAVFrameBars(vx::fw::MainFrame& frame, vx::ribbon::RibbonCommandTarget& commands);
    // Under the ribbon (at sizer index 1), with its notification handlers.
    bool CreateInfoBar();
    // At the bottom, hidden until a document shows it.
    bool CreateStatusBar();
    // The docking host around the documents, whose left edge carries the tab bar.
    bool CreateLeftTabBar();
    // The output pane at the bottom edge; needs the docking host. The host finds the bars from then on.
    bool CreateOutputBar();
    ~CVxAVFrameBars() override;

    // The main window's bars while they exist.
    static CVxAVFrameBars* Main();

    CVxAVStatusBar& GetStatusBar() { return m_statusBar; }
    vx::ribbon::RibbonStatusBarWindow* GetStatusBarWindow() const { return m_statusWindow; }
    // Where the find box's edit field is on the screen; the status bar's own place while the
    // field is not shown.
    wxRect FindEditScreenRect() const;
    CVxAVInfoBar* GetInfoBar() const { return m_infoBar; }
    CVxAVOutputBar* GetOutputBar() const { return m_outputBar; }
    vx::panes::DockingHost* GetDockingHost() const { return m_docking; }

    // Panes. A side outside left, bottom and right raises 0x40000003.
    CVxAVDockingControlBar* NewPane(const CVxAVDockingControlBar::Description& description, int sideNumber);
    void DestroyPane(CVxAVDockingControlBar* pane);
    void ShowPane(CVxAVDockingControlBar& pane, bool show);
    bool IsPaneActive(const CVxAVDockingControlBar& pane) const;
    void SetPaneTabHidden(CVxAVDockingControlBar& pane, bool hidden);
    CVxAVDockingControlBar* FindPane(int id) const;
    vx::panes::PanelToolBarButton* FindPanelToolBarButton(int id) const;
    // Each named pane's side, size and whether it is shown, as a later start gives them back.
    CVxAVDockState GetDockState() const;
    // Gives the panes that exist what the state holds for their name and side; the rest keep theirs.
    void ApplyDockState(const CVxAVDockState& state);
    // The next command id of panel tool bar buttons.
    static int NextPanelButtonId();
    // Makes the pane's tool bar in the window, with the next tool bar control id; a pane keeps
    // the tool bar it has.
    static void CreatePanelToolBar(vx::panes::DockingPane& pane, wxWindow* window);

    // The name the usage log gives a command of the status bar or of a left tab bar's pane.
    bool GetCommandName(int id, std::wstring& name) const;

    bool IsRouteAvailable(CVxAVFrameRoute route, int id) const;
    bool Execute(CVxAVFrameRoute route, int id);
    bool Update(CVxAVFrameRoute route, vx::fw::CommandState& state);
    void SetFullScreen(bool entering);

    // HostFrameBars.
    void UpdateForActiveDoc() override { m_statusBar.UpdateForActiveDoc(); }
    void UpdatePageEdit(AVDoc doc) override { m_statusBar.UpdatePageEdit(doc); }
    void UpdateZoom(AVDoc doc) override { m_statusBar.UpdateZoom(doc); }
    void UpdateProgressBar(AVDoc doc) override { m_statusBar.UpdateProgressBar(doc); }
    CVxASProgressMonitor* GetProgressElement() override { return m_statusBar.GetProgressElement(); }
    int TextWidth(const std::wstring& text) override;
    void ShowDocMessage(AVDoc doc) override;
    void RemoveDocMessages(AVDoc doc) override;
    void UpdateCondition(const char* preferenceKey, AVDoc doc) override;
    void SetHighlightFormFields(bool on) override;
    void AddMessage(AVDoc doc, ASInt32 type, const std::wstring& text, const std::wstring& path) override;
    std::wstring OriginalFile(AVDoc doc) const override;
    void FrontDocDidChange(AVDoc doc) override;
    void ShowPanesForFrontDoc() override;
    // The Select split button shows the tool that became active, whatever made it so.
    void ActiveToolChanged(AVTool tool) override;
    std::string ActiveRibbonCategory() const override;
    void ActivateRibbonCategory(const std::string& name) override;

private:
    CVxAVSideBar* SideOf(vx::panes::DockSide side);
    // The size a bottom pane takes whatever shows it. Shown normally: the pane's remembered
    // height. Opened over the documents: as tall as the document's visible area and the bottom
    // pane it replaces (with 4 pixels between), whose height it remembers for its next normal
    // showing. None for the other sides, whose panes share their place.
    std::optional<wxSize> PaneSizeWhenShown(const vx::panes::DockingPane& shown, const wxWindow* replaced);
    void ApplyZoomBox();
    // The Home Select split button shows the front document's own tool after a switch.
    void UpdateToolButtonsForFrontDoc(AVDoc doc);
    void UpdatePaneCommand(vx::fw::CommandState& state) const;

    vx::fw::MainFrame& m_frame;
    vx::ribbon::RibbonCommandTarget& m_commands;
    CVxAVStatusBar m_statusBar;
    vx::ribbon::RibbonStatusBarWindow* m_statusWindow = nullptr;
    CVxAVInfoBar* m_infoBar = nullptr;
    vx::panes::DockingHost* m_docking = nullptr;
    std::unique_ptr<CVxAVSideBar> m_left;
    std::unique_ptr<CVxAVSideBar> m_bottom;
    std::vector<std::unique_ptr<CVxAVDockingControlBar>> m_panes;
    std::array<int, 3> m_nextPaneId{kFirstPaneId[0], kFirstPaneId[1], kFirstPaneId[2]};
    CVxAVDockingControlBar* m_outputPane = nullptr;
    CVxAVOutputBar* m_outputBar = nullptr;
};
