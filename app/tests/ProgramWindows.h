// The test display's windows of a started program, found and driven with xdotool and Xlib.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ProgramProcess.h"
#include "Pump.h"
#include "ScreenShot.h"

class ProgramWindows {
public:
    // How long a key press may take to show in a busy program.
    static constexpr int kPressBoundMs = 8000;
    // How long a window of the program may take to show: the sanitized program starting with its
    // plug-ins on a machine whose every core is busy takes longer than anything within one process.
    static constexpr int kShowBoundMs = 60000;
    // Polls until done() holds; false when the pump's bound passed first.
    static bool WaitUntil(const std::function<bool()>& done, int boundMs = vxtest::kPumpBoundMs);
    // The program's visible windows whose whole title matches the pattern, in stacking order.
    static std::vector<std::string> Titled(const ProgramProcess& program, const std::string& title);
    // The topmost of at least `count` such windows; empty when they did not show within kShowBoundMs.
    static std::string WaitFor(const ProgramProcess& program, size_t count, const std::string& title);
    static void PressKeys(const std::string& window, const std::string& keys);
    // Presses the keys until done() holds, again each kPressBoundMs: keys that reach a window still
    // busy with what came before (a message's loop just ended) are lost. False when none took.
    static bool PressUntil(const std::string& window, const std::string& keys, const std::function<bool()>& done);
    // A left click at that point of the window.
    static void Click(const std::string& window, int x, int y);
    // Gives each character of the text outside ASCII a key of its own for the rest of the run, with
    // its capital on Shift. Left to xdotool, the characters take one spare key in turn and the map is
    // put back at once: a program that reads the map late, under load, takes another character.
    static void KeepKeysFor(const std::string& text);
    // Types the text into the window's focused control as key presses.
    static void Type(const std::string& window, const std::string& text);
    // The window's place and size on the screen.
    static PixelRect Geometry(const std::string& window);
    // Whether the File view covers the main window (its orange column at the window's left);
    // screenshots go to the work folder.
    static bool ShowsTheFileView(const std::string& window, const std::string& workFolder);
    // Alt then F, as a user opens the File view; pressed again when a busy window lost them.
    static bool OpenTheFileView(const std::string& window, const std::string& workFolder);
    // Alt, F and O, as a user opens the File view's Open page; a click on the first row of its
    // recent documents. False when the page did not show them.
    static bool OpenTheFirstRecentDocument(const std::string& window, const std::string& workFolder);
    // Asks the window to close, as a window manager's close button does.
    static void Close(const std::string& window);
    // Asks the window manager to maximise the window or give it its normal state back, as the
    // title bar's button does.
    static void SetMaximized(const std::string& window, bool maximized);
    // Closes the main window and returns the program's wait status, or -1 when it ran on.
    static int Exit(ProgramProcess& program, const std::string& window);
    // The targets the clipboard's owner offers, and what it gives for one (empty when it refuses).
    static std::vector<std::string> ClipboardTargets();
    static std::string ClipboardText(const std::string& target);
    // What a shell command writes to its output.
    static std::string Output(const std::string& command);
};
