#include "ui/WindowFrameRect.h"

#include <dlfcn.h>

#include <array>

#include <wx/utils.h>
// After wx: Xlib's macros (None, Bool, Status) would clash with its names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace vx::fw {

namespace {

// The X window of the toplevel's GTK window; the toolkit's calls are found at run time, as the
// framework is built without GTK's headers.
Window WindowOf(const wxTopLevelWindow& window)
{
    using GdkWindowOf = void* (*)(void*);
    using XidOf = unsigned long (*)(void*);
    static const auto gdkWindowOf = reinterpret_cast<GdkWindowOf>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto xidOf = reinterpret_cast<XidOf>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    void* gdkWindow = gdkWindowOf && window.GetHandle() ? gdkWindowOf(window.GetHandle()) : nullptr;
    return gdkWindow && xidOf ? xidOf(gdkWindow) : 0;
}

// Left, right, top and bottom; none when the window manager published none.
std::optional<std::array<long, 4>> FrameExtents(Display* display, Window window)
{
    const Atom name = XInternAtom(display, "_NET_FRAME_EXTENTS", True);
    if (name == 0) return std::nullopt;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<std::array<long, 4>> extents;
    if (XGetWindowProperty(display, window, name, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data && format == 32 && count == 4) {
        const auto* values = reinterpret_cast<const long*>(data);
        extents = std::array<long, 4>{values[0], values[1], values[2], values[3]};
    }
    if (data) XFree(data);
    return extents;
}

}  // namespace

std::optional<wxRect> WindowFrameRect::Of(const wxTopLevelWindow& window)
{
    const wxDisplayInfo info = wxGetDisplayInfo();
    if (info.type != wxDisplayX11 || !info.dpy || !window.IsShown()) return std::nullopt;
    auto* display = static_cast<Display*>(info.dpy);
    const Window xWindow = WindowOf(window);
    XWindowAttributes attributes{};
    int x = 0, y = 0;
    Window child = 0;
    if (!xWindow || !XGetWindowAttributes(display, xWindow, &attributes) || attributes.map_state != IsViewable ||
        !XTranslateCoordinates(display, xWindow, attributes.root, 0, 0, &x, &y, &child))
        return std::nullopt;
    const std::optional<std::array<long, 4>> extents = FrameExtents(display, xWindow);
    if (!extents) return std::nullopt;
    const auto [left, right, top, bottom] = *extents;
    return wxRect(x - static_cast<int>(left), y - static_cast<int>(top), attributes.width + static_cast<int>(left + right),
                  attributes.height + static_cast<int>(top + bottom));
}

}  // namespace vx::fw
