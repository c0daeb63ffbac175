// The main window of a started program on the display of DISPLAY: the largest viewable
// top-level window that carries the program's process id (_NET_WM_PID). Keys reach it through
// the XTest extension, as a user's would.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>

class ProgramWindow {
public:
    using Clock = std::chrono::steady_clock;

    // Waits up to the deadline for the window; throws when it does not come or the display
    // lacks XTest.
    ProgramWindow(pid_t pid, Clock::time_point deadline);
    ~ProgramWindow();
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    // Covers the whole screen (there is no window manager to place it) and takes the keyboard.
    void FillScreenAndFocus();
    // Puts the window in the screen's top-left corner at that size and takes the keyboard.
    void PlaceAndFocus(unsigned width, unsigned height);
    // Presses and lets go of the key, `count` times at once (a burst as a program sends it).
    void Press(KeySym key, int count = 1);
    // Presses the key with Control held.
    void PressWithControl(KeySym key);

private:
    Window Find(pid_t pid);

    Display* m_display;
    Window m_window = 0;
};
