// Base of the tests that need real windows: starts wx once per program and pumps events
// until a condition holds (with a generous bound so a fault fails instead of hanging).
#pragma once

#include <functional>

#include <gtest/gtest.h>
#include <wx/window.h>

class GuiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static bool PumpUntil(const std::function<bool()>& done);
    static void Pump();
    // Puts the pointer over the window so keys reach it (no window manager gives focus).
    static void PointAt(wxWindow* window);
    // Moves the pointer to the point of the window's client area and clicks the left button.
    static void ClickAt(wxWindow* window, const wxPoint& client);
    // Soon after the current event: points at the newest shown top-level window and presses key.
    static void PressInNewestWindow(int key);
};
