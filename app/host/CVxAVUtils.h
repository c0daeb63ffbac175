// Small services of the program: untitled temporary files, colour conversion, markup types,
// the user-interface language and the folder-level JavaScript files.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tables/ViewerRecords.h"

class CVxAVUtils {
public:
    // A new, empty "Untitled<n>.pdf" made exclusively in the private temporary folder, as a
    // core path name; null when none can be made.
    static ASPathName CreateUntitledTempPathName();
    // The same in `folder` (ending with "/"); empty when none can be made.
    static std::wstring CreateUntitledFile(const std::string& folder);
    // A new, empty file in `folder` named after the file-name part of `name`, or "<stem> (n)<ext>"
    // when that is taken; deleted at exit like the untitled files. Empty when none can be made.
    static std::wstring CreateNamedFile(const std::string& folder, const std::wstring& name);
    // Deletes the untitled files this process made.
    static void DeleteUntitledTempFiles();

    static COLORREF ColorToColorRef(const AVColorValue& color);

    // A form XObject's "BBox" (normalised: left <= right, bottom <= top) and "Matrix" (identity
    // when absent or unreadable); false when the box cannot be read.
    static bool LoadFormObjData(CosObj form, ASDoubleRect* rect, ASDoubleMatrix* matrix);
    // The catalog's "PageMode" is "FullScreen"; false on any error.
    static bool IsFullScreenModeSet(CosDoc doc);
    // The catalog's "ViewerPreferences" "CenterWindow"; false when absent or on any error.
    static bool IsCenterWindowSet(CosDoc doc);
    static bool IsMarkupAnnotType(Atom subtype, bool includePopup);

    // Moves the main frame's window, keeping its size, to the middle of its monitor's work area;
    // false without a main window.
    static bool CenterMainWindow();
    // Whether an http or https address answers 200 or 304 within a few seconds; certificates
    // and host names are verified.
    static bool IsURLReachable(const std::wstring& address);

    // The two-letter code of a Windows language identifier; "EN" for any other.
    static const wchar_t* LanguageCodeOf(ASUns16 languageId);
    static void GetUILanguageCode(std::wstring& out);

    // The scripts of a JavaScripts folder in running order: "glob.js", "config.js", then the
    // other "*.js" files by name.
    static std::vector<std::filesystem::path> FolderLevelScripts(const std::filesystem::path& folder);
    // Runs the scripts of the category's JavaScripts folder through the "JavaScript" table.
    static void ProcessFolderLevelJavaScripts(ASInt32 category);
    // Runs one script as the application's "Init" event with the held Ctrl and Shift; a file that
    // cannot be opened runs nothing.
    static void ProcessJavaScriptFromFile(const std::filesystem::path& file);
    // The file's text up to its first zero byte; none when it cannot be opened.
    static std::optional<std::string> ReadScriptText(const std::filesystem::path& file);

private:
    // The first name nameOf(1), nameOf(2) ... that can be made exclusively.
    static std::wstring CreateUniqueFile(const std::string& folder, const std::function<std::string(int)>& nameOf);
};
