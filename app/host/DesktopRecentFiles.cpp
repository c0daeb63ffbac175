/*
 * Adds a PDF to the desktop's recent list through GTK functions looked up by name in the running
 * process. Add checks the file, finds the list, gets the manager for that list and hands it the
 * file's URI with a record of its type and the program that opens it. When a piece is missing, the
 * call ends without telling the caller.
 */
#include "DesktopRecentFiles.h"

#include <dlfcn.h>
#include <glib-object.h>
#include <glib.h>

#include <map>
#include <system_error>

#include "CVxAVKnownFolders.h"
#include "NativePath.h"

namespace fs = std::filesystem;

namespace {

// GTK's GtkRecentData, field for field.
struct RecentData {
    gchar* displayName;
    gchar* description;
    gchar* mimeType;
    gchar* appName;
    gchar* appExec;
    gchar** groups;
    gboolean isPrivate;
};

using GetTypeProc = GType (*)();
using AddFullProc = gboolean (*)(gpointer manager, const gchar* uri, const RecentData* data);

template <typename Proc>
Proc GtkProc(const char* name)
{
    return reinterpret_cast<Proc>(dlsym(RTLD_DEFAULT, name));
}

// One manager per list: two would each write the whole file and drop what the other added. The
// default manager is not used, as it keeps the data folder the toolkit saw when it started.
gpointer ManagerFor(const std::string& file)
{
    // Keyed by the list's path, so a changed data folder gets a manager of its own. The map has no
    // lock, so calls belong on one thread.
    static std::map<std::string, gpointer> managers;
    gpointer& manager = managers[file];
    // A null entry is tried again on the next call, so a failed lookup is not remembered.
    if (!manager) {
        const auto type = GtkProc<GetTypeProc>("gtk_recent_manager_get_type");
        if (type) manager = g_object_new(type(), "filename", file.c_str(), nullptr);
    }
    return manager;
}

}  // namespace

fs::path DesktopRecentFiles::ListFile()
{
    const fs::path data = CVxAVKnownFolders::UserDataBase();
    return data.empty() ? data : data / "recently-used.xbel";
}

void DesktopRecentFiles::Add(const std::wstring& path)
{
    std::error_code error;
    const fs::path file = vx::NativePath::ToPath(path);
    // The overload with an error code does not throw; a file that cannot be examined counts as not
    // regular.
    if (!file.is_absolute() || !fs::is_regular_file(file, error)) return;
    const fs::path list = ListFile();
    const auto addFull = GtkProc<AddFullProc>("gtk_recent_manager_add_full");
    if (list.empty() || !addFull) return;
    fs::create_directories(list.parent_path(), error);
    gpointer manager = ManagerFor(list.string());
    gchar* uri = g_filename_to_uri(file.c_str(), nullptr, nullptr);
    // g_free accepts null, so this one exit serves whether the manager or the URI is missing.
    if (!manager || !uri) return g_free(uri);
    const gchar* program = g_get_prgname() ? g_get_prgname() : "VeloxPDF";
    // With the program name "viewer", exec becomes "viewer %u"; GTK puts the file's URI in place
    // of %u.
    std::string name(program), exec = name + " %u";
    std::string mimeType("application/pdf");
    // The record only points into the strings above, so they must outlive the call that takes it.
    const RecentData data{nullptr, nullptr, mimeType.data(), name.data(), exec.data(), nullptr, FALSE};
    addFull(manager, uri, &data);
    g_free(uri);
}
