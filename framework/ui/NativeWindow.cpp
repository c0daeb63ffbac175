#include "ui/NativeWindow.h"

#include <dlfcn.h>

#include <wx/window.h>

namespace vx::fw {

namespace {

// Looked up in the toolkit already loaded rather than linked: its development files are not
// among the program's build dependencies, and these are the only calls the program makes to it.
struct NativeCalls {
    int (*hasNative)(GdkWindow*) = nullptr;
    int (*ensureNative)(GdkWindow*) = nullptr;
};

const NativeCalls& Calls()
{
    static const NativeCalls calls{
        reinterpret_cast<int (*)(GdkWindow*)>(dlsym(RTLD_DEFAULT, "gdk_window_has_native")),
        reinterpret_cast<int (*)(GdkWindow*)>(dlsym(RTLD_DEFAULT, "gdk_window_ensure_native"))};
    return calls;
}

bool LacksNative(wxWindow& window)
{
    GdkWindow* drawing = window.GTKGetDrawingWindow();
    return drawing && Calls().hasNative && Calls().ensureNative && !Calls().hasNative(drawing);
}

}  // namespace

void GiveNativeWindow(wxWindow& window)
{
    if (LacksNative(window)) Calls().ensureNative(window.GTKGetDrawingWindow());
}

void KeepNativeWindow(wxWindow& window)
{
    if (!LacksNative(window)) return;
    // Not while the toolkit draws: the window hierarchy it walks would change under it.
    window.CallAfter([&window] { GiveNativeWindow(window); });
}

}  // namespace vx::fw
