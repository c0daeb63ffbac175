// Base of the tests that need real windows: starts the framework's application once per
// program, pumps its events, and gives the test synthetic input.
#pragma once

#include <functional>

#include <gtest/gtest.h>
#include <wx/window.h>

class GuiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    // Pumps events until done() holds; false when the pump's bound passed first.
    static bool PumpUntil(const std::function<bool()>& done);
    // Pumps events for about this long.
    static void Pump(int milliseconds = 40);
    // Repaints the window while no window gets idle time (a window's first paint comes before
    // its first idle time); false when no paint came.
    static bool PaintBeforeIdle(wxWindow* window);
    // Puts the pointer over the window so keys reach it (no window manager gives focus).
    static void PointAt(wxWindow* window);
    // Moves the pointer to the point of the window's client area and clicks the left button.
    static void ClickAt(wxWindow* window, const wxPoint& client);
    // Soon after the current event: points at the newest shown top-level window and presses key.
    static void PressInNewestWindow(int key);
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
