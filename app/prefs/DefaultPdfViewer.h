// Whether the program is the desktop's default for PDF (".pdf") and FDF (".fdf") files, and
// making it so: the freedesktop MIME-applications association, with the program's own
// desktop entry written into the user's applications folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class DefaultPdfViewer {
public:
    static constexpr const char* kDesktopId = "veloxpdf.desktop";

    // ".pdf" or ".fdf": whether the first mimeapps.list (in the desktop's order of precedence)
    // that names a default for the extension's type names this program first.
    static bool IsDefaultHandlerForExtension(const wchar_t* extension);
    // Writes the program's desktop entry, drops the user's desktop-specific defaults for both
    // types and makes the program their default in the user's mimeapps.list.
    static void SetAsDefaultHandler();

    // The type of one of the two extensions; empty for any other.
    static std::string MimeTypeOf(const wchar_t* extension);
    // The mimeapps.list files, most important first.
    static std::vector<std::filesystem::path> MimeAppsFiles();
    // The program's desktop entry in the user's applications folder.
    static std::filesystem::path DesktopFile();
    // The entry's text for the program at this path.
    static std::string DesktopEntry(const std::string& program);
};
