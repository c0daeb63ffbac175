/*
 * Answers and changes the desktop's default for PDF and FDF files by way of mimeapps.list files. A
 * query walks the files from MimeAppsFiles in order of precedence and stops at the first that
 * names a default for the type. Setting the default writes the desktop entry first and then
 * changes only lists in the user's configuration folder, which come before the other folders.
 */
#include "DefaultPdfViewer.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "AtomicFile.h"
#include "host/CoreLibrary.h"
#include "MimeAppsList.h"

namespace fs = std::filesystem;

namespace {

constexpr mode_t kEntryMode = 0644;

// Only an absolute path in the variable counts, and it is used without underHome. With
// XDG_CONFIG_HOME unset or relative and HOME=/home/u, ".config" gives /home/u/.config.
fs::path HomeRelative(const char* variable, const char* underHome)
{
    if (const char* value = std::getenv(variable); value && *value == '/') return value;
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : "/") / underHome;
}

// The fallback replaces an unset or empty variable. Empty and relative items are dropped, so
// "/etc/xdg::rel:/opt" gives /etc/xdg and /opt.
std::vector<fs::path> FolderList(const char* variable, const char* fallback)
{
    const char* value = std::getenv(variable);
    std::istringstream list(value && *value ? value : fallback);
    std::vector<fs::path> folders;
    for (std::string folder; std::getline(list, folder, ':');)
        if (!folder.empty() && folder.front() == '/') folders.emplace_back(folder);
    return folders;
}

// Lower-case names of $XDG_CURRENT_DESKTOP, whose own lists come before the plain one.
std::vector<std::string> CurrentDesktops()
{
    std::vector<std::string> names;
    const char* value = std::getenv("XDG_CURRENT_DESKTOP");
    std::istringstream list(value ? value : "");
    for (std::string name; std::getline(list, name, ':');) {
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Each name becomes part of a file name, so one with a slash is left out. "ubuntu:GNOME"
        // gives "ubuntu" and "gnome", in that order.
        if (!name.empty() && name.find('/') == std::string::npos) names.push_back(name);
    }
    return names;
}

fs::path UserConfigFolder()
{
    return HomeRelative("XDG_CONFIG_HOME", ".config");
}

// Desktop entries quote arguments with double quotes, escaping ", `, $ and \; a field code's
// percent sign is doubled.
std::string QuotedArgument(const std::string& argument)
{
    // The path /opt/100% pdf, for example, becomes "/opt/100%% pdf" with its quotes.
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

// The comparison is exact: ".PDF", "pdf" and null all give an empty type, which
// IsDefaultHandlerForExtension answers with false.
std::string DefaultPdfViewer::MimeTypeOf(const wchar_t* extension)
{
    const std::wstring ext = extension ? extension : L"";
    if (ext == L".pdf") return "application/pdf";
    if (ext == L".fdf") return "application/vnd.fdf";
    return {};
}

// The files need not exist. With one desktop name and no XDG folder variables set there are five
// folders with two files each, so ten paths, the desktop's own list before the plain one in each
// folder.
std::vector<fs::path> DefaultPdfViewer::MimeAppsFiles()
{
    std::vector<fs::path> folders{UserConfigFolder()};
    for (const fs::path& f : FolderList("XDG_CONFIG_DIRS", "/etc/xdg")) folders.push_back(f);
    folders.push_back(HomeRelative("XDG_DATA_HOME", ".local/share") / "applications");
    for (const fs::path& f : FolderList("XDG_DATA_DIRS", "/usr/local/share:/usr/share"))
        folders.push_back(f / "applications");
    std::vector<fs::path> files;
    const std::vector<std::string> desktops = CurrentDesktops();
    for (const fs::path& folder : folders) {
        for (const std::string& desktop : desktops) files.push_back(folder / (desktop + "-mimeapps.list"));
        files.push_back(folder / "mimeapps.list");
    }
    return files;
}

// The file name has to be kDesktopId, because the mimeapps.list entries refer to the program by
// it.
fs::path DefaultPdfViewer::DesktopFile()
{
    return HomeRelative("XDG_DATA_HOME", ".local/share") / "applications" / kDesktopId;
}

// The %f stays outside QuotedArgument, which would double its percent sign and so stop it from
// standing for the opened file. The MimeType line has to list the same types as MimeTypeOf.
std::string DefaultPdfViewer::DesktopEntry(const std::string& program)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Velox Zenit\n"
           "Comment=View and edit PDF documents\n"
           "Exec=" +
           QuotedArgument(program) +
           " %f\n"
           "MimeType=application/pdf;application/vnd.fdf;\n"
           "Terminal=false\n"
           "Categories=Office;Viewer;\n";
}

bool DefaultPdfViewer::IsDefaultHandlerForExtension(const wchar_t* extension)
{
    const std::string type = MimeTypeOf(extension);
    if (type.empty()) return false;
    for (const fs::path& file : MimeAppsFiles()) {
        const std::vector<std::string> ids = MimeAppsList(file).Defaults(type);
        // The first file with a default decides, even when a later one names this program.
        if (!ids.empty()) return ids.front() == kDesktopId;
    }
    return false;
}

void DefaultPdfViewer::SetAsDefaultHandler()
{
    const std::vector<std::string> types{MimeTypeOf(L".pdf"), MimeTypeOf(L".fdf")};
    const fs::path entry = DesktopFile();
    const std::string program = (fs::path(CoreLibrary::ProgramFolder()) / "VeloxPDF").string();
    // If the entry cannot be written, the lists stay untouched and do not name an entry that is
    // not there.
    if (!vx::AtomicFile::CreateFolders(entry.parent_path(), 0700) ||
        !vx::AtomicFile::Replace(entry, DesktopEntry(program), kEntryMode))
        return;
    const fs::path config = UserConfigFolder();
    // A desktop's own list outranks the plain one, so a default left in it would hide the one set
    // below.
    for (const std::string& desktop : CurrentDesktops())
        MimeAppsList(config / (desktop + "-mimeapps.list")).RemoveDefaults(types);
    MimeAppsList(config / "mimeapps.list").SetDefaults(types, kDesktopId);
}
