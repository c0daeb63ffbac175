/*
 * Finds the windows of a started program and drives them from outside its process, through xdotool
 * shell commands and short-lived Xlib connections. Window ids travel between the methods as the
 * decimal text xdotool prints. Most actions are requests that return before the program has
 * reacted, so callers and the File view helpers poll afterwards with WaitUntil, on a window list,
 * a screen colour or a condition of their own. The keyboard changes of KeepKeysFor live in the X
 * server and so outlast the connection that made them.
 */
#include "ProgramWindows.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <thread>

#include "NativePath.h"
#include "Pump.h"

// Last: its macros would clash with the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

bool ProgramWindows::WaitUntil(const std::function<bool()>& done, int boundMs)
{
    return vxtest::PumpUntil(done, [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }, boundMs);
}

// The pattern is read both by xdotool and by std::regex, so it has to mean the same to each. It
// stands between single quotes in the shell command and so must not hold one.
std::vector<std::string> ProgramWindows::Titled(const ProgramProcess& program, const std::string& title)
{
    // The search also reports windows whose title only contains a match (a message titled like the
    // program beside the main window titled after its document), so each title is checked whole.
    const std::regex whole(title);
    std::vector<std::string> ids;
    std::string all = Output("xdotool search --onlyvisible --pid " + std::to_string(program.Pid()) + " --name '" +
                             title + "' 2>/dev/null");
    // Takes one line at a time off the front: "12\n34\n" gives "12", then "34". Empty output gives
    // no ids.
    for (size_t end; (end = all.find('\n')) != std::string::npos; all.erase(0, end + 1)) {
        const std::string id = all.substr(0, end);
        std::string name = Output("xdotool getwindowname " + id + " 2>/dev/null");
        // regex_match covers the whole string, so the line end left on would make a plain title
        // fail.
        if (!name.empty() && name.back() == '\n') name.pop_back();
        if (std::regex_match(name, whole)) ids.push_back(id);
    }
    return ids;
}

std::string ProgramWindows::WaitFor(const ProgramProcess& program, size_t count, const std::string& title)
{
    std::vector<std::string> windows;
    // The condition stores each search's result, so the id returned below comes from the very list
    // that met the count, without another search.
    WaitUntil([&] { return (windows = Titled(program, title)).size() >= count; }, kShowBoundMs);
    return windows.size() >= count ? windows.back() : std::string();
}

void ProgramWindows::PressKeys(const std::string& window, const std::string& keys)
{
    // The focus is waited for first because the key command names no window: the keys go to
    // whichever window has the focus.
    std::system(("xdotool windowfocus --sync " + window + " key --clearmodifiers " + keys).c_str());
}

bool ProgramWindows::PressUntil(const std::string& window, const std::string& keys, const std::function<bool()>& done)
{
    // Four presses of up to 8000 ms each wait about 32 s at most. A slow program may still act on
    // an earlier press after a later one, so the keys must bear repeating.
    for (int attempt = 0; attempt < 4; ++attempt) {
        PressKeys(window, keys);
        if (WaitUntil(done, kPressBoundMs)) return true;
    }
    return false;
}

void ProgramWindows::Click(const std::string& window, int x, int y)
{
    std::system(("xdotool windowfocus --sync " + window + " mousemove --window " + window + " " + std::to_string(x) + " " +
                 std::to_string(y) + " click 1").c_str());
}

void ProgramWindows::KeepKeysFor(const std::string& text)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    int first = 0, last = 0, perCode = 0;
    XDisplayKeycodes(display, &first, &last);
    // Both ends count: codes 8 to 255 make 248. The map is one flat array with perCode symbols for
    // each code, so the code at index i starts at map + i * perCode.
    const int codes = last - first + 1;
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(first), codes, &perCode);
    const auto mapped = [&](KeySym symbol) { return std::find(map, map + codes * perCode, symbol) != map + codes * perCode; };
    const auto spare = [&] {
        for (int code = codes - 1; code > 0; --code)
            if (std::all_of(map + code * perCode, map + (code + 1) * perCode, [](KeySym s) { return s == NoSymbol; }))
                return code;
        return -1;
    };
    for (wchar_t c : vx::NativePath::FromBytes(text)) {
        if (c < 0x80) continue;
        // Latin-1 characters are their own key symbols, others are the code point with 0x01000000
        // added: U+00E9 gives 0xE9, U+0151 gives 0x01000151.
        const KeySym symbol = c < 0x100 ? static_cast<KeySym>(c) : 0x01000000 | static_cast<KeySym>(c);
        if (mapped(symbol)) continue;
        const int code = spare();
        if (code < 0) break;
        KeySym cases[2];
        // Lower case goes to the plain key and upper case to Shift. A character without case gets
        // the same symbol in both places.
        XConvertCase(symbol, &cases[0], &cases[1]);
        XChangeKeyboardMapping(display, first + code, 2, cases, 1);
        // The local copy has to follow the server's map, or spare() would hand the same code to
        // the next character and mapped() would miss this one.
        std::fill(map + code * perCode, map + (code + 1) * perCode, NoSymbol);
        std::copy(cases, cases + std::min(2, perCode), map + code * perCode);
    }
    XFree(map);
    XSync(display, False);
    XCloseDisplay(display);
}

void ProgramWindows::Type(const std::string& window, const std::string& text)
{
    // Has to come before xdotool starts, so that it finds these characters already on keys.
    KeepKeysFor(text);
    // xdotool reads the text in its own locale: UTF-8 whatever locale the test gives the program.
    std::system(("LC_ALL=C.UTF-8 xdotool windowfocus --sync " + window + " type --delay 20 '" + text + "'").c_str());
}

PixelRect ProgramWindows::Geometry(const std::string& window)
{
    PixelRect r{0, 0, 0, 0};
    const std::string shell = Output("xdotool getwindowgeometry --shell " + window);
    // Scanning stops at the first mismatch, so when the command prints nothing the rectangle keeps
    // its zeros.
    std::sscanf(shell.c_str(), "WINDOW=%*d\nX=%d\nY=%d\nWIDTH=%d\nHEIGHT=%d", &r.x, &r.y, &r.width, &r.height);
    return r;
}

bool ProgramWindows::ShowsTheFileView(const std::string& window, const std::string& workFolder)
{
    const PixelRect frame = Geometry(window);
    // Right of the buttons' key tips and texts, where only the band's colour shows.
    const Rgb band = ScreenShot::Take(workFolder).At(frame.x + 140, frame.y + 200);
    return band.r > 200 && band.g < 120 && band.b < 80;
}

bool ProgramWindows::OpenTheFileView(const std::string& window, const std::string& workFolder)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        PressKeys(window, "alt");
        PressKeys(window, "f");
        if (WaitUntil([&] { return ShowsTheFileView(window, workFolder); }, kPressBoundMs)) return true;
        // Backs out of whatever a partly taken attempt opened, so that the next Alt does not land
        // in the middle of it.
        PressKeys(window, "Escape");
    }
    return false;
}

bool ProgramWindows::OpenTheFirstRecentDocument(const std::string& window, const std::string& workFolder)
{
    // Points of the Open page in the main window: its Recent Documents tab, light red while shown,
    // and the first row of that list.
    constexpr int kTabX = 439, kTabY = 83, kFirstRowX = 760, kFirstRowY = 130;
    if (!OpenTheFileView(window, workFolder)) return false;
    PressKeys(window, "o");
    const PixelRect frame = Geometry(window);
    const bool shown = WaitUntil([&] {
        const Rgb tab = ScreenShot::Take(workFolder).At(frame.x + kTabX, frame.y + kTabY);
        return tab.r > 240 && tab.g > 195 && tab.g < 225 && tab.b > 185 && tab.b < 215;
    });
    // Click takes window coordinates, so the frame's origin is not added here as it is for the
    // screenshot's pixel.
    if (shown) Click(window, kFirstRowX, kFirstRowY);
    return shown;
}

namespace {

// A client message of the type about the window, sent to the window itself or to the window
// manager; `fill` writes its data words.
template <typename Fill>
void SendClientMessage(const std::string& window, const char* type, bool toWindowManager, Fill fill)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    // The id is decimal text; std::stoul throws on an empty one, which is what WaitFor returns
    // after a timeout.
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(display, type, False);
    event.xclient.format = 32;
    fill(display, event.xclient.data.l);
    // A window manager listens on the root window with these masks, while the event's window field
    // still names the window meant. With no mask, the event goes to the client that created the
    // window.
    if (toWindowManager)
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    else
        XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
}

}  // namespace

void ProgramWindows::Close(const std::string& window)
{
    // This is only a request: the program may ask its user something first and stay open.
    SendClientMessage(window, "WM_PROTOCOLS", false, [](Display* display, long* data) {
        data[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        data[1] = CurrentTime;
    });
}

void ProgramWindows::SetMaximized(const std::string& window, bool maximized)
{
    // Both directions go in one message, so the window manager can change height and width
    // together.
    SendClientMessage(window, "_NET_WM_STATE", true, [maximized](Display* display, long* data) {
        data[0] = maximized ? 1 : 0;
        data[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
        data[2] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
        data[3] = 1;
    });
}

namespace {

// Asks the clipboard's owner for the target and hands its answer (a property's items of the
// format's size) to `read`; false when the owner refuses or does not answer in time.
template <typename Read>
bool ReadClipboard(const std::string& target, Read read)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom property = XInternAtom(display, "VX_TEST_CLIPBOARD", False);
    XConvertSelection(display, XInternAtom(display, "CLIPBOARD", False), XInternAtom(display, target.c_str(), False),
                      property, window, CurrentTime);
    XFlush(display);
    XEvent event{};
    const bool answered = ProgramWindows::WaitUntil([&] {
        // XNextEvent would block on an empty queue, so XPending guards it and the wait keeps its
        // time bound.
        while (XPending(display)) {
            XNextEvent(display, &event);
            if (event.type == SelectionNotify) return true;
        }
        return false;
    });
    bool given = false;
    // A refusal also arrives as a SelectionNotify, but with None as its property.
    if (answered && event.xselection.property != None) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, left = 0;
        unsigned char* data = nullptr;
        // The length counts 32-bit units, so up to 4 MiB is read. The data is freed after read()
        // returns, so read() must copy what it wants to keep.
        if (XGetWindowProperty(display, window, property, 0, 1 << 20, False, AnyPropertyType, &type, &format, &items,
                               &left, &data) == Success && data) {
            read(display, data, items);
            given = true;
        }
        if (data) XFree(data);
    }
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return given;
}

}  // namespace

std::vector<std::string> ProgramWindows::ClipboardTargets()
{
    std::vector<std::string> names;
    ReadClipboard("TARGETS", [&](Display* display, unsigned char* data, unsigned long items) {
        // Xlib hands over 32-bit items as longs, whatever their size on the wire, so they can be
        // read as an Atom array.
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < items; ++i) {
            char* name = XGetAtomName(display, atoms[i]);
            names.emplace_back(name ? name : "");
            if (name) XFree(name);
        }
    });
    return names;
}

std::string ProgramWindows::ClipboardText(const std::string& target)
{
    std::string text;
    ReadClipboard(target, [&](Display*, unsigned char* data, unsigned long items) {
        text.assign(reinterpret_cast<const char*>(data), items);
    });
    return text;
}

int ProgramWindows::Exit(ProgramProcess& program, const std::string& window)
{
    Close(window);
    return program.WaitForExit();
}

std::string ProgramWindows::Output(const std::string& command)
{
    std::string text;
    // A line longer than the buffer arrives in pieces that are joined again. The exit status is
    // dropped, so a command that fails silently looks like one with nothing to say.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
        pclose(pipe);
    }
    return text;
}
