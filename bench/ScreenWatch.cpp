/*
 * Keeps a copy of the screen's pixels in m_screen and updates it from the X server's damage
 * reports, so callers can wait for a given picture or for drawing to stop. NextDamage sleeps until
 * an event arrives; NextChange builds on it and copies just the damaged rectangles, and both
 * WaitFor methods and WaitSettled loop over NextChange. LastDrawing clears damage without copying,
 * so m_screen can fall behind until Grab reads the whole screen again. Window events met on the
 * way keep m_shown current, which the count of unpainted frames relies on.
 */
#include "ScreenWatch.h"

#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <poll.h>

#include <algorithm>
#include <stdexcept>

ScreenWatch::ScreenWatch() : m_display(XOpenDisplay(nullptr))
{
    if (!m_display) throw std::runtime_error("no X display (run under xvfb-run)");
    m_root = DefaultRootWindow(m_display);
    m_width = DisplayWidth(m_display, DefaultScreen(m_display));
    m_height = DisplayHeight(m_display, DefaultScreen(m_display));
    int errorBase = 0;
    if (DefaultDepth(m_display, DefaultScreen(m_display)) != 24 ||
        !XDamageQueryExtension(m_display, &m_damageEvent, &errorBase)) {
        XCloseDisplay(m_display);
        throw std::runtime_error("the display needs depth 24 and the Damage extension");
    }
    // The server reports only when damage goes from empty to non-empty, so a report must be
    // followed by XDamageSubtract or no further one comes.
    m_damage = XDamageCreate(m_display, m_root, XDamageReportNonEmpty);
    XSelectInput(m_display, m_root, SubstructureNotifyMask);
    Grab();
}

ScreenWatch::~ScreenWatch()
{
    XDamageDestroy(m_display, m_damage);
    XCloseDisplay(m_display);
}

const ScreenWatch::Picture& ScreenWatch::Grab()
{
    // Damage is cleared before the pixels are read: drawing that falls in between is then reported
    // again instead of lost. The reference returned is to the live copy, which later updates
    // overwrite.
    XDamageSubtract(m_display, m_damage, None, None);
    m_screen.assign(size_t(m_width) * m_height, 0);
    Copy(0, 0, m_width, m_height);
    return m_screen;
}

void ScreenWatch::Copy(int x, int y, int width, int height)
{
    XImage* image = XGetImage(m_display, m_root, x, y, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!image) return;
    const bool direct = image->bits_per_pixel == 32;
    for (int row = 0; row < height; ++row) {
        std::uint32_t* target = &m_screen[size_t(y + row) * m_width + x];
        const auto* source = reinterpret_cast<const std::uint32_t*>(image->data + size_t(row) * image->bytes_per_line);
        // The mask drops the unused top byte of a depth 24 pixel, so pictures compare by colour
        // alone.
        for (int column = 0; column < width; ++column)
            target[column] = (direct ? source[column] : std::uint32_t(XGetPixel(image, column, row))) & 0xFFFFFF;
    }
    XDestroyImage(image);
}

bool ScreenWatch::NextDamage(Clock::time_point until)
{
    bool damaged = false;
    while (!damaged) {
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            // The right side of |= runs even when damaged is already true, so window events later
            // in the queue still reach TakeWindowEvent.
            damaged |= event.type == m_damageEvent + XDamageNotify || TakeWindowEvent(event);
        }
        if (damaged) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
        poll(&connection, 1, int(std::min<long long>(left, 1000)));
    }
    return true;
}

bool ScreenWatch::TakeWindowEvent(const XEvent& event)
{
    const auto forget = [this](Window window) {
        std::erase_if(m_shown, [window](const Shown& shown) { return shown.window == window; });
    };
    if (event.type == MapNotify) {
        XWindowAttributes attributes;
        // A window mapped again is dropped first, so m_shown holds it once.
        forget(event.xmap.window);
        if (!XGetWindowAttributes(m_display, event.xmap.window, &attributes) || attributes.c_class != InputOutput)
            return false;
        m_shown.push_back({event.xmap.window, XRectangle{short(attributes.x), short(attributes.y),
                                                          (unsigned short)attributes.width,
                                                          (unsigned short)attributes.height}});
        return true;
    }
    if (event.type == ConfigureNotify) {
        for (Shown& shown : m_shown)
            if (shown.window == event.xconfigure.window)
                shown.area = XRectangle{short(event.xconfigure.x), short(event.xconfigure.y),
                                        (unsigned short)event.xconfigure.width, (unsigned short)event.xconfigure.height};
        return false;
    }
    if (event.type == UnmapNotify) forget(event.xunmap.window);
    if (event.type == DestroyNotify) forget(event.xdestroywindow.window);
    return false;
}

XRectangle ScreenWatch::LargestWindow() const
{
    XRectangle largest{};
    for (const Shown& shown : m_shown) {
        // Only the part on the screen counts: a window at x = -100 that is 300 wide spans 0 to
        // 200. This also keeps MostlyUnpainted's indexes inside m_screen.
        const int x = std::max<int>(shown.area.x, 0), y = std::max<int>(shown.area.y, 0);
        const int right = std::min(shown.area.x + shown.area.width, m_width);
        const int bottom = std::min(shown.area.y + shown.area.height, m_height);
        if (right > x && bottom > y && (right - x) * (bottom - y) > largest.width * largest.height)
            largest = XRectangle{short(x), short(y), (unsigned short)(right - x), (unsigned short)(bottom - y)};
    }
    return largest;
}

bool ScreenWatch::MostlyUnpainted(const XRectangle& area, const Picture& before) const
{
    // Every other pixel of every other row tells well enough.
    long unpainted = 0, looked = 0;
    for (int y = area.y; y < area.y + area.height; y += 2)
        for (int x = area.x; x < area.x + area.width; x += 2, ++looked) {
            const size_t i = size_t(y) * m_width + x;
            unpainted += m_screen[i] == 0 || m_screen[i] == before[i];
        }
    // A 100 x 100 area gives 2500 samples, so at least 1251 must be black or unchanged; exactly
    // half is not enough.
    return looked > 0 && unpainted * 2 > looked;
}

std::optional<ScreenWatch::Clock::time_point> ScreenWatch::LastDrawing(Clock::duration quiet, Clock::time_point deadline)
{
    std::optional<Clock::time_point> last;
    // Each drawing restarts the quiet period: with quiet at 200 ms and drawings at 50 and 180 ms,
    // the wait ends at about 380 ms and returns the 180 ms stamp.
    while (NextDamage(last ? std::min(*last + quiet, deadline) : deadline)) {
        last = Clock::now();
        XDamageSubtract(m_display, m_damage, None, None);
        XFlush(m_display);
    }
    return last;
}

bool ScreenWatch::NextChange(Clock::time_point until)
{
    if (!NextDamage(until)) return false;
    XserverRegion parts = XFixesCreateRegion(m_display, nullptr, 0);
    XDamageSubtract(m_display, m_damage, None, parts);
    int count = 0;
    XRectangle* rectangles = XFixesFetchRegion(m_display, parts, &count);
    // The region is empty when a window was mapped without drawing, or when the report belongs to
    // damage already cleared. The call still returns true, and m_drew tells the two outcomes
    // apart.
    m_drew = count > 0;
    for (int i = 0; i < count; ++i) {
        const XRectangle& r = rectangles[i];
        // XGetImage fails for a rectangle that reaches outside the screen, so each one is clipped
        // first.
        const int x = std::max<int>(r.x, 0), y = std::max<int>(r.y, 0);
        const int right = std::min(r.x + r.width, m_width), bottom = std::min(r.y + r.height, m_height);
        if (right > x && bottom > y) Copy(x, y, right - x, bottom - y);
    }
    if (rectangles) XFree(rectangles);
    XFixesDestroyRegion(m_display, parts);
    return true;
}

bool ScreenWatch::WaitFor(const Picture& picture, Clock::time_point deadline)
{
    while (m_screen != picture)
        if (!NextChange(deadline)) return false;
    return true;
}

bool ScreenWatch::WaitFor(const Picture& picture, const Picture& before, Clock::time_point deadline,
                          Unpainted& unpainted)
{
    std::optional<Clock::time_point> since;
    while (m_screen != picture) {
        if (!NextChange(deadline)) return false;
        // A window shown but not drawn in leaves the screen as it was: no frame of it was seen.
        if (!m_drew) continue;
        const XRectangle window = LargestWindow();
        const bool blank = window.width > 0 && MostlyUnpainted(window, before);
        if (blank) ++unpainted.frames;
        // The first blank frame starts the stretch and the next one that isn't blank ends it:
        // blank at 10 and 30 ms, painted at 50 ms, adds 2 frames and 40 ms.
        if (blank && !since) since = Clock::now();
        if (!blank && since) unpainted.shown += Clock::now() - *since;
        if (!blank) since.reset();
    }
    return true;
}

bool ScreenWatch::WaitSettled(Clock::duration quiet, Clock::time_point deadline)
{
    if (!NextChange(deadline)) return false;
    // Each change starts a new quiet period, cut short at the deadline. A wait that ends without a
    // change means settled only if the deadline has not passed.
    while (Clock::now() < deadline)
        if (!NextChange(std::min(Clock::now() + quiet, deadline))) return Clock::now() < deadline;
    return false;
}

void ScreenWatch::ParkPointer()
{
    XWarpPointer(m_display, None, m_root, 0, 0, 0, 0, m_width - 1, m_height - 1);
    XSync(m_display, False);
}
