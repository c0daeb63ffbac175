// Base of the tests that need real windows: starts the framework's application once per
// program, pumps its events, and gives the test synthetic input.
#pragma once

#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <wx/uiaction.h>
#include <wx/window.h>

class GuiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    // Pumps events until done() holds; false when the pump's bound passed first.
    static bool PumpUntil(const std::function<bool()>& done);
    // Handles every event the input sent so far brought about, then pumps events for about this
    // long.
    static void Pump(int milliseconds = 40);
    // Waits until the toolkit has received and handled every event that the input sent so far
    // (with wxUIActionSimulator, which the X server has taken when its call returns) brought about.
    static void Settle();
    // Repaints the window while no window gets idle time (a window's first paint comes before
    // its first idle time); false when no paint came.
    static bool PaintBeforeIdle(wxWindow* window);
    // Puts the pointer over the window so keys reach it (no window manager gives focus), once the
    // window is mapped; returns when the X server has the pointer there.
    static void PointAt(wxWindow* window);
    // Once the window is mapped, moves the pointer to the point of its client area and clicks the
    // left button; returns when the toolkit has handled the click.
    static void ClickAt(wxWindow* window, const wxPoint& client);
    // Once the window is mapped, moves the pointer to the point of its client area (which may lie
    // outside it); returns when the X server has the pointer there, over the window's top-level
    // window where the point lies in the window, the toolkit has handled the move and the window
    // has stayed where the pointer was sent.
    static void MovePointer(wxUIActionSimulator& input, wxWindow* window, const wxPoint& client);
    // Soon after the current event: points at the newest shown top-level window and presses the
    // keys, one after the other.
    static void PressInNewestWindow(std::vector<int> keys);
    // Where the point of the window's client area lies on screen once the toolkit has handled the
    // events so far and drawn a frame since: a control the program moved stays where it was on
    // screen, and takes clicks there, until the toolkit's next frame.
    static wxPoint PlacedOnScreen(const wxWindow& window, const wxPoint& client);
    // The first window of the class shown on screen among the parent's descendants; null if none.
    template <class Shown>
    static Shown* FindShown(wxWindow& parent)
    {
        for (wxWindow* child : parent.GetChildren()) {
            if (auto* shown = dynamic_cast<Shown*>(child); shown && shown->IsShownOnScreen()) return shown;
            if (Shown* inside = FindShown<Shown>(*child)) return inside;
        }
        return nullptr;
    }
};
