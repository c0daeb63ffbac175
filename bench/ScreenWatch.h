// The screen of an X display watched through the Damage extension: a copy of it is kept up
// to date from the damaged rectangles alone, so that waiting for a picture costs the server
// little beside what the watched program draws. The top-level windows that show are followed
// too, so that a window shown before anything was drawn in it is seen.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

class ScreenWatch {
public:
    using Clock = std::chrono::steady_clock;
    using Picture = std::vector<std::uint32_t>;

    // Opens the display of DISPLAY; throws when there is none, when it lacks Damage or when
    // its depth is not 24.
    ScreenWatch();
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    // The whole screen as it is now; the copy starts again from it.
    const Picture& Grab();
    // The frames (drawings) before a settled picture that left the largest shown window mostly
    // unpainted (black, or still what the screen showed before it), and how long it stood so.
    struct Unpainted {
        int frames = 0;
        Clock::duration shown{};
    };

    // Waits until the screen equals the picture; false at the deadline.
    bool WaitFor(const Picture& picture, Clock::time_point deadline);
    // The same, noting each drawing that left the largest window shown mostly unpainted against
    // the screen as it was before.
    bool WaitFor(const Picture& picture, const Picture& before, Clock::time_point deadline, Unpainted& unpainted);
    // Waits for something to be drawn, then until nothing was drawn for `quiet`; false at the
    // deadline.
    bool WaitSettled(Clock::duration quiet, Clock::time_point deadline);
    // Waits for something to be drawn, then until nothing was drawn for `quiet`: the time of the
    // last drawing; none when nothing was drawn before the deadline. Only notes that the screen
    // changed, without reading it (the copy is taken again by Grab).
    std::optional<Clock::time_point> LastDrawing(Clock::duration quiet, Clock::time_point deadline);
    // Puts the pointer in the bottom right corner, away from anything it could highlight.
    void ParkPointer();

private:
    // Waits up to the time for the next damage or window shown or gone, and takes it; false
    // when there was none.
    bool NextDamage(Clock::time_point until);
    // Follows the top-level windows shown; whether the event was about one.
    bool TakeWindowEvent(const XEvent& event);
    // The largest top-level window shown, clipped to the screen; empty when none is.
    XRectangle LargestWindow() const;
    // Whether most of the area is black or as it was in the picture.
    bool MostlyUnpainted(const XRectangle& area, const Picture& before) const;
    // Waits up to the time for the next damage or window shown or gone and brings the copy up
    // to date; false when there was none. m_drew tells whether anything was drawn.
    bool NextChange(Clock::time_point until);
    void Copy(int x, int y, int width, int height);

    Display* m_display;
    Window m_root;
    int m_width, m_height;
    int m_damageEvent = 0;
    Damage m_damage = 0;
    Picture m_screen;
    bool m_drew = false;
    struct Shown {
        Window window;
        XRectangle area;
    };
    std::vector<Shown> m_shown;
};
