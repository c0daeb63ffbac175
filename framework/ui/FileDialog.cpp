#include "ui/FileDialog.h"

#include <dlfcn.h>

#include "ui/ToolkitPath.h"
#include "ui/WorkAreaLimit.h"

namespace vx::fw {

namespace {

// Looked up in the toolkit already loaded rather than linked, as NativeWindow does: the chooser
// is the toolkit's own window, whose size and place wx does not follow.
struct ChooserCalls {
    void (*getSize)(void*, int*, int*) = nullptr;
    void (*getPosition)(void*, int*, int*) = nullptr;
    void (*resize)(void*, int, int) = nullptr;
    void (*move)(void*, int, int) = nullptr;

    bool Found() const { return getSize && getPosition && resize && move; }
};

const ChooserCalls& Calls()
{
    using Get = void (*)(void*, int*, int*);
    using Set = void (*)(void*, int, int);
    static const ChooserCalls calls{reinterpret_cast<Get>(dlsym(RTLD_DEFAULT, "gtk_window_get_size")),
                                    reinterpret_cast<Get>(dlsym(RTLD_DEFAULT, "gtk_window_get_position")),
                                    reinterpret_cast<Set>(dlsym(RTLD_DEFAULT, "gtk_window_resize")),
                                    reinterpret_cast<Set>(dlsym(RTLD_DEFAULT, "gtk_window_move"))};
    return calls;
}

}  // namespace

FileDialog::FileDialog(wxWindow* parent, const wxString& message, const wxString& folder, const wxString& file,
                       const wxString& wildcard, long style)
    : wxFileDialog(parent, message, folder, file, wildcard, style)
{
}

int FileDialog::ShowModal()
{
    // The chooser takes its size as it shows: it is made to fit once its loop runs.
    CallAfter([this] { KeepWithinWorkArea(); });
    return wxFileDialog::ShowModal();
}

void FileDialog::KeepWithinWorkArea()
{
    void* window = GetHandle();
    if (!window || !Calls().Found()) return;
    wxRect rect;
    Calls().getSize(window, &rect.width, &rect.height);
    Calls().getPosition(window, &rect.x, &rect.y);
    // The toolkit's size leaves out the window manager's frame.
    const wxRect work = WorkAreaLimit::WorkAreaOf(*this);
    const wxRect room(work.GetPosition(), work.GetSize() - FromDIP(WorkAreaLimit::kFrameAllowance));
    const wxRect fitted = WorkAreaLimit::Within(rect, room);
    if (fitted.GetSize() != rect.GetSize()) Calls().resize(window, fitted.width, fitted.height);
    if (fitted.GetPosition() != rect.GetPosition()) Calls().move(window, fitted.x, fitted.y);
}

std::wstring FileDialog::ChosenPath() const
{
    return ToolkitPath::FromToolkit(GetPath());
}

std::vector<std::wstring> FileDialog::ChosenPaths() const
{
    wxArrayString chosen;
    GetPaths(chosen);
    std::vector<std::wstring> paths;
    for (const wxString& path : chosen) paths.push_back(ToolkitPath::FromToolkit(path));
    return paths;
}

}  // namespace vx::fw
