/*
 * Finds another process's window through the X server, then places it and sends it synthetic keys.
 * The constructor opens the connection and polls Find until a window turns up or time runs out, so
 * the other methods can rely on m_window being set. They share that one connection, where requests
 * may sit in a buffer until something flushes or syncs it.
 */
#include "ProgramWindow.h"

#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

#include <stdexcept>
#include <thread>

namespace {

long PidOf(Display* display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    // Xlib hands format 32 data over as an array of long, even where long has 64 bits, hence the
    // cast below.
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data && format == 32 && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    return pid;
}

}  // namespace

ProgramWindow::ProgramWindow(pid_t pid, Clock::time_point deadline) : m_display(XOpenDisplay(nullptr))
{
    if (!m_display) throw std::runtime_error("no X display (run under xvfb-run)");
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(m_display, &event, &error, &major, &minor)) {
        // No destructor runs for a constructor that throws, so each failure closes the connection
        // itself.
        XCloseDisplay(m_display);
        throw std::runtime_error("the display lacks the XTest extension");
    }
    while (!(m_window = Find(pid)) && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!m_window) {
        XCloseDisplay(m_display);
        throw std::runtime_error("the program's window did not appear");
    }
}

ProgramWindow::~ProgramWindow()
{
    XCloseDisplay(m_display);
}

Window ProgramWindow::Find(pid_t pid)
{
    // With only-if-exists set, the atom is None until some client has interned it; that counts as
    // not found, and the constructor's next poll asks again.
    const Atom property = XInternAtom(m_display, "_NET_WM_PID", True);
    if (property == None) return 0;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count)) return 0;
    Window found = 0;
    long largest = 0;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, children[i], &attributes) || attributes.map_state != IsViewable) continue;
        const long area = long(attributes.width) * attributes.height;
        // The area test comes first to spare a property request for windows that cannot win.
        if (area > largest && PidOf(m_display, children[i], property) == pid) {
            found = children[i];
            largest = area;
        }
    }
    if (children) XFree(children);
    return found;
}

void ProgramWindow::FillScreenAndFocus()
{
    const int screen = DefaultScreen(m_display);
    PlaceAndFocus(unsigned(DisplayWidth(m_display, screen)), unsigned(DisplayHeight(m_display, screen)));
}

void ProgramWindow::PlaceAndFocus(unsigned width, unsigned height)
{
    XMoveResizeWindow(m_display, m_window, 0, 0, width, height);
    XRaiseWindow(m_display, m_window);
    XSetInputFocus(m_display, m_window, RevertToParent, CurrentTime);
    // Waits until the server has handled the three requests, so keys sent afterwards meet the new
    // focus.
    XSync(m_display, False);
}

void ProgramWindow::Press(KeySym key, int count)
{
    const KeyCode code = XKeysymToKeycode(m_display, key);
    for (int i = 0; i < count; ++i) {
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    }
    XFlush(m_display);
}

void ProgramWindow::PressWithControl(KeySym key)
{
    const KeyCode control = XKeysymToKeycode(m_display, XK_Control_L);
    XTestFakeKeyEvent(m_display, control, True, CurrentTime);
    Press(key);
    // Press has already flushed with Control down, so this release needs a flush of its own.
    XTestFakeKeyEvent(m_display, control, False, CurrentTime);
    XFlush(m_display);
}
