// The program's main window: the ribbon over the tabbed documents, the command map that routes
// every command (and records it in the usage log and analytics first), the title with the
// program's major version, the colour schemes, tab groups and their tab menu, full-screen mode
// with its own shortcuts, the file commands (close, exit; open is the application's; save and
// save as go to the document), dropped files, F1 for the user guide, Document Properties
// (Ctrl+D) and Preferences (Ctrl+K), the timers that drive the idle procedures, the window's
// placement from the last run, and the orderly close of the whole program.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CVxAVBackstage.h"
#include "CVxAVFrameCommandTargets.h"
#include "CVxAVFullScreen.h"
#include "CVxAVRibbonBar.h"
#include "CVxAVRibbonLayout.h"
#include "MainFrameIdleTimers.h"
#include "RibbonShortcutElements.h"
#include "ribbon/model/RibbonCommandTarget.h"
#include "ui/MainFrame.h"

namespace vx::ribbon {
class RibbonBarWindow;
class RibbonImageList;
}
class CVxAVFrameBars;

class CVxAVAppFrame : public vx::fw::MainFrame,
                      public vx::ribbon::RibbonCommandTarget,
                      public CVxAVFrameCommandTargets {
public:
    static constexpr const wchar_t* kPlacementSection = L"Settings";
    static constexpr const wchar_t* kPlacementEntry = L"MainWindowPlacement";
    // Beside the placement, "1" or "0".
    static constexpr const wchar_t* kRibbonMinimizedEntry = L"RibbonMinimized";
    static constexpr const wchar_t* kToolbarBelowEntry = L"QuickAccessToolbarBelowRibbon";
    // Beside the placement, the docking panes' layout.
    static constexpr const wchar_t* kDockingPanesEntry = L"DockingPanes";

    // The title is the product's name; the caption adds the major version.
    explicit CVxAVAppFrame(const std::wstring& title);
    ~CVxAVAppFrame() override;

    // The main window while it exists.
    static CVxAVAppFrame* Main();

    // The bars around the documents, made after the frame in this order; false when one cannot be
    // made. CreateBars makes all four and stops at the first that fails.
    bool CreateInfoBar();
    bool CreateStatusBar();
    bool CreateLeftTabBar();
    bool CreateOutputBar();
    bool CreateBars();

    CVxAVRibbonBar& GetRibbon() { return m_ribbon; }
    vx::ribbon::RibbonBarWindow* GetRibbonWindow() const { return m_ribbonWindow; }
    CVxAVFullScreen& GetFullScreen() { return m_fullScreen; }
    CVxAVBackstage& GetBackstage() { return m_backstage; }
    CVxAVFrameBars* GetBars() const { return m_bars.get(); }
    CVxAVRibbonLayout& GetLayout() { return m_layout; }

    // The picture of the active category's panel whose launch button has this command id (the
    // last such panel that has one); null when none.
    const vx::ribbon::RibbonImageList* GetTooltipImage(std::uint32_t id) const;

    int GetColorScheme() const { return m_colorScheme; }
    // Stores the scheme (any other command is white) and applies it.
    void SetColorScheme(int command);
    // Shows the backstage view on the button's page; the Open page's work without its page is
    // the open dialog.
    void ShowBackstageViewByID(int id);
    // The quick access toolbar, its place, the minimised ribbon, the window's placement and the
    // docking panes' layout, as a later start restores them.
    void StoreLayout();
    // The docking panes' layout the last run stored, given to the panes made by then (the
    // plug-ins' too).
    void LoadDockState();

    // Ribbon commands come in as clicks.
    void OnRibbonCommand(std::uint32_t id) override;
    void OnRibbonUpdate(vx::ribbon::RibbonCommandState& state) override;
    // A ribbon hyperlink opens its web address in the user's browser.
    bool OnRibbonOpenLink(const std::wstring& link) override;

    void ExecuteRoute(CVxAVFrameRoute route, const vx::fw::CommandEvent& event) override;
    void UpdateRoute(CVxAVFrameRoute route, vx::fw::CommandState& state) override;
    int OpenDocumentCount() const override;
    bool IsRouteAvailable(CVxAVFrameRoute route, int id) const override;

protected:
    // With several documents open, asks whether to close all of them or only the front one,
    // unless the user chose to always close all; then saves the quick-access toolbar, takes the
    // focus from the front document's field and closes the documents.
    bool CanCloseFrame() override;
    void OnBeforeCommand(const vx::fw::CommandEvent& event) override;
    void OnEscapeInFullScreen() override;

private:
    void CreateRibbon();
    void AddCommands();
    void AddShortcuts();
    void ApplyColorScheme();
    void RunTabGroupCommand(int id);
    // The menu of a right-clicked tab, or of one dragged out of its row.
    void ShowTabMenu(vx::fw::DocumentFrame* frame, const wxPoint& screenPoint, int menuId);
    void OpenFiles(const std::vector<std::wstring>& paths);
    // With several documents open (and "always close all" not chosen) asks whether to close all of
    // them or only the current one; false when the program stays open.
    bool AskHowToClose();
    // A field being typed in hands its text to its document as it loses the focus. False when
    // the field could not give it up.
    static bool ClearFrontFocusAnnot();
    void OnMinMaxSize();
    void RestoreRibbonState(vx::fw::SettingsStore& settings);
    void StoreRibbonState(vx::fw::SettingsStore& settings);

    int m_colorScheme;
    CVxAVRibbonBar m_ribbon;
    CVxAVRibbonLayout m_layout{m_ribbon};
    RibbonShortcutElements m_shortcutElements{m_ribbon};
    vx::ribbon::RibbonBarWindow* m_ribbonWindow = nullptr;
    CVxAVFullScreen m_fullScreen{*this};
    CVxAVBackstage m_backstage{*this, m_ribbon};
    MainFrameIdleTimers m_idleTimers{*this};
    std::unique_ptr<CVxAVFrameBars> m_bars;
};
