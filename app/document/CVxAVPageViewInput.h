// The page view's mouse, wheel and keyboard input. Each event goes first to the procedures
// plug-ins registered for all page views, then to the document's active tool, and only then
// to the view's own default: paging in full screen, keyboard scrolling and paging, wheel
// scrolling. The first that reports an event handled ends its way.
#pragma once

#include <functional>
#include <optional>

#include <wx/event.h>
#include <wx/timer.h>

#include "VxTypes.h"
#include "Utilities/QzCaller.h"
#include "tables/ViewerRecords.h"

class CVxAVPageView;

namespace vx::fw {
class MessageEvent;
}  // namespace vx::fw

class CVxAVPageViewInput {
public:
    // Windows virtual keys the view acts on.
    enum VirtualKey : ASInt32 {
        kVkTab = 9,
        kVkReturn = 13,
        kVkShift = 16,
        kVkControl = 17,
        kVkMenu = 18,
        kVkEscape = 27,
        kVkPrior = 33,
        kVkNext = 34,
        kVkEnd = 35,
        kVkHome = 36,
        kVkLeft = 37,
        kVkUp = 38,
        kVkRight = 39,
        kVkDown = 40,
        kVkDelete = 46,
        kVkHelp = 47,
        kVkApps = 0x5D,
        kVkF10 = 0x79,
        kVkBrowserBack = 0xA6,
        kVkBrowserForward = 0xA7,
    };
    // Key-down flags: the page-view commands turn pages through the key handler.
    static constexpr ASInt32 kPageModeFlag = 0x80;

    // Binds the view's input events.
    explicit CVxAVPageViewInput(CVxAVPageView& view);

    // The key code procedures and tools receive; 0 for keys they are not told of.
    static ASUns16 TranslateVirtualKey(ASInt32 virtualKey);
    // Logs a scroll by (dx, dy) in the usage log, one entry for each direction that moved.
    static void LogScroll(ASInt32 dx, ASInt32 dy, QzCaller caller);

    // The registered procedures in registration order; true when one handled the event.
    bool ProcessRegisteredClickProcs(bool rightClick, ASInt32 x, ASInt32 y, ASInt16 modifiers, ASInt16 clickCount);
    bool ProcessRegisteredKeyDownProcs(ASUns16 key, ASInt16 modifiers);
    bool ProcessRegisteredCursorProcs(ASInt32 x, ASInt32 y);

    void OnLButtonDown();
    void OnLButtonDblClk();
    void OnRButtonUp();
    // Shift+F10 and the Menu key: what a right click opens, at the middle of the text selection
    // where it shows, else at the middle of the view.
    void OpenContextMenuFromKeys();
    void OnMButtonDown();
    // Whether it set the cursor.
    bool OnSetCursor();
    void OnKeyDown(ASInt32 virtualKey, ASInt32 repeat, ASInt32 flags);
    void OnChar(ASInt32 character);
    // A signed wheel distance, positive away from the user.
    void OnMouseWheel(ASInt32 distance);
    // Pans by the offset (the Hand tool's message); 0.
    ASInt32 OnScrollBy(ASInt32 dx, ASInt32 dy);
    void OnMouseMove();
    void OnMouseLeave();
    // Full screen begins with the cursor shown.
    void SetCursorHidden(bool hidden) { m_cursorHidden = hidden; }

    // The pan message: posted or sent to the view with PackScrollBy's parameters.
    static wxEventType ScrollByMessage();
    static void PackScrollBy(ASInt32 dx, ASInt32 dy, std::uintptr_t& wParam, std::intptr_t& lParam);

private:
    // The modifiers held: Shift and Ctrl as the event being handled saw them (the keys may be
    // up by now), else as they are; the space bar as it is.
    ASInt16 Modifiers() const;
    // Runs a handler with the event's modifiers.
    void WithModifiers(const wxKeyboardState& state, const std::function<void()>& handle);
    AVPageView Handle() const;
    AVTool ActiveTool() const;
    bool ToolMayClick(AVTool tool) const;
    void LogToolUse(AVTool tool, ASInt32 value, QzCaller caller);
    // The right click's way at a point of the working page: the registered procedures, the
    // active tool, else the Hand tool's menu.
    void OpenContextMenu(ASInt32 x, ASInt32 y, ASInt16 modifiers);
    // The middle of the text selection in the working page's device space, its page made the
    // working page, when it shows in the view.
    std::optional<wxPoint> ShownSelectionMiddle();
    // Page mode: the next or previous page, or the pair's, when it exists.
    void NextPage();
    void PreviousPage();

    void OnKeyDownEvent(wxKeyEvent& event);
    void OnCharEvent(wxKeyEvent& event);
    void OnWheelEvent(wxMouseEvent& event);
    void OnScrollByMessage(vx::fw::MessageEvent& event);

    CVxAVPageView& m_view;
    std::optional<ASInt16> m_eventModifiers;
    // The middle button went down: the default tool pans until it is released.
    bool m_middlePan = false;
    // In full screen the cursor goes after a while without moving.
    wxTimer m_hideCursorTimer;
    bool m_cursorHidden = false;
};
