// The two help entries of "ZevaDori": a topic of the user guide in the user's language (an
// HTML help book, "<CODE>/VeloxZenit.hhp" in the language folder of all users' data, else in
// the program's own language folder), and a help document opened as a PDF.
#pragma once

#include <filesystem>
#include <string>

class CVxAVHelp {
public:
    static constexpr const char* kBookName = "VeloxZenit.hhp";

    // The leading decimal number of a topic text; 0 when it has none.
    static int ContextOf(const std::string& topic);
    // The book of the language, where it is installed; empty when it is nowhere.
    static std::filesystem::path BookOf(const std::wstring& languageCode);
    // Opens the book at the context; false when the book or the context is missing.
    static bool Display(const std::filesystem::path& book, int context);
    // Closes the help window; before the toolkit ends.
    static void Shutdown();
};

void InstallHelpEntries();
