/*
 * Answers questions about windows, pointer, events and frames by calling GDK, GTK and Xlib
 * functions found by name at run time. Each function pointer is looked up on first use and kept in
 * a local static. Frame counting keeps its state on the window's frame clock: the first
 * FramesDrawn call connects a handler, and later calls read the number that handler has raised.
 */
#include "ToolkitDisplay.h"

#include <dlfcn.h>

#include <cstdint>

namespace vxtest {

namespace {

// GTK's and Xlib's own calls, looked up in the program (which has the toolkit loaded): the build
// has the toolkit's libraries but not its headers.
template <class Call>
Call Lookup(const char* name)
{
    // The caller's template argument must match the C signature exactly, as nothing checks the
    // cast.
    return reinterpret_cast<Call>(dlsym(RTLD_DEFAULT, name));
}

// These two bits repeat GDK's own values for the withdrawn window state and the frame clock's
// layout phase.
constexpr int kWithdrawn = 1 << 0;
constexpr int kLayoutPhase = 1 << 3;
// Kept on the frame clock itself, which lives as long as its window.
constexpr const char* kFramesKey = "vxtest-frames-drawn";
constexpr const char* kCountingKey = "vxtest-counting-frames";

void* Display()
{
    static const auto get = Lookup<void* (*)()>("gdk_display_get_default");
    return get();
}

void* Pointer()
{
    static const auto seat = Lookup<void* (*)(void*)>("gdk_display_get_default_seat");
    static const auto pointer = Lookup<void* (*)(void*)>("gdk_seat_get_pointer");
    return pointer(seat(Display()));
}

void* WindowOf(const wxWindow& window)
{
    static const auto get = Lookup<void* (*)(void*)>("gtk_widget_get_window");
    // A window not yet created has no handle, so the callers must expect null.
    return window.GetHandle() ? get(window.GetHandle()) : nullptr;
}

void* FrameClock(const wxWindow& window)
{
    static const auto get = Lookup<void* (*)(void*)>("gtk_widget_get_frame_clock");
    return window.GetHandle() ? get(window.GetHandle()) : nullptr;
}

void* Data(void* object, const char* key)
{
    static const auto get = Lookup<void* (*)(void*, const char*)>("g_object_get_data");
    return get(object, key);
}

void SetData(void* object, const char* key, void* value)
{
    static const auto set = Lookup<void (*)(void*, const char*, void*)>("g_object_set_data");
    set(object, key, value);
}

void CountFrame(void* clock, void*)
{
    // The count itself is stored in the pointer value, so nothing is allocated: a missing key
    // reads as null, which is 0, and the first frame stores 1.
    SetData(clock, kFramesKey, reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(Data(clock, kFramesKey)) + 1));
}

}  // namespace

void ToolkitDisplay::Sync()
{
    static const auto sync = Lookup<void (*)(void*)>("gdk_display_sync");
    sync(Display());
}

bool ToolkitDisplay::EventsWaiting()
{
    static const auto xDisplay = Lookup<void* (*)(void*)>("gdk_x11_display_get_xdisplay");
    static const auto xPending = Lookup<int (*)(void*)>("XPending");
    static const auto peek = Lookup<void* (*)(void*)>("gdk_display_peek_event");
    static const auto free = Lookup<void (*)(void*)>("gdk_event_free");
    // Peeking gives a copy and leaves the event queued, so the copy must be freed here.
    if (void* event = peek(Display())) {
        free(event);
        return true;
    }
    // GDK's queue is empty here, but Xlib may hold events that GDK has not fetched yet.
    return xPending(xDisplay(Display())) > 0;
}

bool ToolkitDisplay::Mapped(const wxWindow& window)
{
    static const auto viewable = Lookup<int (*)(void*)>("gdk_window_is_viewable");
    static const auto toplevel = Lookup<void* (*)(void*)>("gdk_window_get_toplevel");
    static const auto state = Lookup<int (*)(void*)>("gdk_window_get_state");
    void* own = WindowOf(window);
    // The withdrawn state is kept on the top-level window, so a child control has to ask there.
    return own && viewable(own) && !(state(toplevel(own)) & kWithdrawn);
}

bool ToolkitDisplay::PointerOver(const wxWindow& window, const wxPoint& screen)
{
    static const auto under = Lookup<void* (*)(void*, int*, int*)>("gdk_device_get_window_at_position");
    static const auto toplevel = Lookup<void* (*)(void*)>("gdk_window_get_toplevel");
    if (!PointerAt(screen)) return false;
    void* own = WindowOf(window);
    void* shown = under(Pointer(), nullptr, nullptr);
    // The pointer is usually over some child window, so the top-level windows are compared. GDK
    // gives null when the pointer is over another program's window.
    return own && shown && toplevel(shown) == toplevel(own);
}

bool ToolkitDisplay::PointerAt(const wxPoint& screen)
{
    static const auto position = Lookup<void (*)(void*, void*, int*, int*)>("gdk_device_get_position");
    wxPoint at;
    position(Pointer(), nullptr, &at.x, &at.y);
    return at == screen;
}

unsigned long ToolkitDisplay::FramesDrawn(const wxWindow& window)
{
    static const auto connect = Lookup<unsigned long (*)(void*, const char*, void (*)(void*, void*), void*, void*, int)>(
        "g_signal_connect_data");
    void* clock = FrameClock(window);
    if (!clock) return 0;
    // Without this mark each call would connect another handler and a single frame would be
    // counted several times.
    if (!Data(clock, kCountingKey)) {
        connect(clock, "after-paint", &CountFrame, nullptr, nullptr, 0);
        SetData(clock, kCountingKey, clock);
    }
    return reinterpret_cast<std::uintptr_t>(Data(clock, kFramesKey));
}

void ToolkitDisplay::AskForLayout(const wxWindow& window)
{
    static const auto request = Lookup<void (*)(void*, int)>("gdk_frame_clock_request_phase");
    // This only requests the phase; the layout happens later, when the event loop runs the frame
    // clock.
    if (void* clock = FrameClock(window)) request(clock, kLayoutPhase);
}

}  // namespace vxtest
