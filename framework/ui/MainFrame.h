// The main window: the tabbed document area, command routing with update handlers run on
// idle, shortcut tables, full-screen mode, title composition, dropped files, frame timers
// and persisted placement.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include "model/AcceleratorManager.h"
#include "model/CommandRoute.h"
#include "model/SettingsStore.h"
#include "ui/CommandUiClient.h"
#include "ui/FocusKeeper.h"
#include "ui/WindowTimers.h"

namespace vx::fw {

class DocumentGroupArea;

class MainFrame : public wxFrame, public wxEventFilter {
public:
    static constexpr const wchar_t* FullScreenTable = L"fullscreen";
    using DropHandler = std::function<void(const std::vector<std::wstring>& paths)>;

    // The default is the program's size at its first start.
    MainFrame(const std::wstring& programTitle, const wxSize& size = wxSize(1000, 900));
    ~MainFrame() override;

    DocumentGroupArea* Groups() const { return m_groups; }
    CommandRouter& Commands() { return m_commands; }
    AcceleratorManager& Accelerators() { return m_accelerators; }
    WindowTimers& Timers() { return m_timers; }

    // Brings the frame forward from wherever it is (hidden, iconised, behind other programs), with
    // the dialogs it shows over it still over it: the window on top keeps the keyboard.
    void BringForward();

    // The chain a command travels now: active view, its document, its frame, this frame,
    // the application.
    CommandRoute CurrentRoute();
    bool ExecuteCommand(const CommandEvent& event);
    // Routes the command without telling OnBeforeCommand: for commands passed on by something
    // that has already told of the user's choice itself.
    bool RouteCommand(const CommandEvent& event);
    // Runs the command after the current event has been handled.
    void PostCommand(int id);
    CommandState QueryCommand(int id) { return CurrentRoute().Query(id); }

    void AddCommandUi(CommandUiClient* client) { m_uiClients.push_back(client); }
    void RemoveCommandUi(CommandUiClient* client) { std::erase(m_uiClients, client); }
    void UpdateCommandUi();

    void SetProgramTitle(const std::wstring& title);
    void UpdateTitle();

    // Full screen shows only the document area and swaps in the "fullscreen" shortcut table
    // when there is one; Escape in any window ends it.
    void SetFullScreen(bool on);
    bool IsFullScreen() const override { return m_fullScreen; }

    void SetDropHandler(DropHandler handler);
    // Tab and Shift+Tab that a view does not take go on to the bars around the documents: the
    // handler gives the keyboard to the first or the last of their fields, false when none takes it.
    using ViewTabHandler = std::function<bool(bool forward)>;
    void SetViewTabHandler(ViewTabHandler handler) { m_viewTab = std::move(handler); }
    bool TabFromView(bool forward) { return m_viewTab && m_viewTab(forward); }
    void SetTimerHandler(WindowTimers::Callback handler) { m_timerHandler = std::move(handler); }

    // The stored frame rectangle (decorations included), moved onto a screen when it lies off
    // every screen; without one, most of the screen.
    void RestorePlacement(SettingsStore& store, const std::wstring& section, const std::wstring& entry);
    void SavePlacement(SettingsStore& store, const std::wstring& section, const std::wstring& entry) const;

    // Asked before the frame closes; the default asks every changed document to save first, in
    // order, and closes the documents only when none was cancelled.
    virtual bool CanCloseFrame();
    // Told of every command before it is routed.
    virtual void OnBeforeCommand(const CommandEvent& event) {}
    // Escape in full-screen mode; the default ends the mode.
    virtual void OnEscapeInFullScreen() { SetFullScreen(false); }

    // Whether a mouse button is held down now. The display is asked only from a press that
    // reached the program's windows until it answers that none is down, so that a program at
    // rest asks it nothing.
    bool IsMouseButtonDown();

    int FilterEvent(wxEvent& event) override;
    // Enabled again, the frame gives the keyboard back to where it was.
    bool Enable(bool enable = true) override;

private:
    wxRect FirstStartRect() const;
    // Within the work area of the screen that holds most of the rectangle.
    static wxRect OnAScreen(wxRect rect);
    void Place(const wxRect& rect);
    wxSize DecorationSize() const { return GetSize() - GetClientSize(); }
    // A window manager that adds its decorations only once the window shows makes the frame
    // larger than it was placed (and may push its title bar off the screen): the frame is
    // given its rectangle again.
    void KeepPlacementOverDecorations();
    void OnCommand(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    // The keys every tabbed-document frame gives, where the shortcut tables give them nothing:
    // Ctrl+Tab and Ctrl+F6 to the next document, with Shift to the previous one, Ctrl+F4 closes
    // the front document as its close command does. False for any other key.
    bool OnDocumentKey(std::uint8_t modifiers, int key);
    void OnIdle(wxIdleEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnGeometry(wxEvent& event);
    // The frame's rectangle in the normal state, once its geometry changed and the window is at rest.
    void NoteNormalRect();
    bool IsInNormalState() const;
    void OnActivation(class DocumentFrame* previous, class DocumentFrame* current);
    void ShowBarsAroundDocuments(bool show);

    DocumentGroupArea* m_groups;
    FocusKeeper m_focus;
    CommandRouter m_commands;
    AcceleratorManager m_accelerators;
    WindowTimers::Callback m_timerHandler;
    ViewTabHandler m_viewTab;
    WindowTimers m_timers;
    std::vector<CommandUiClient*> m_uiClients;
    std::wstring m_programTitle;
    std::wstring m_tableBeforeFullScreen;
    bool m_fullScreen = false;
    bool m_buttonMayBeDown = false;
    std::vector<wxWeakRef<wxWindow>> m_hiddenForFullScreen;
    wxRect m_normalRect;
    bool m_geometryChanged = false;
    std::optional<wxRect> m_placed;
    wxSize m_placedDecorations;
};

}  // namespace vx::fw
