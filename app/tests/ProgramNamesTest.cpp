// Names in the user's own language, with the program started as a user starts it, in a home folder
// named "josé" and with the locale the test program is given (VX_TEST_LOCALE: a locale name, or
// "unset" for none at all): a document in "Dossiers é/" named in Latin letters and CJK opens from
// the command line and from a path typed into Open, its words with an accent are found, and so are
// words with "ß" in one that writes an accent apart from its letter; Save As to a
// name typed with "Ü" and "ß" writes that file, and the next start reopens it from the recent list;
// text copied from a text field reaches other programs in the locale's character set; a file whose
// name holds a byte that is not UTF-8 opens, is remembered under its own name, shows that byte as
// one replacement mark in the recent list and in Save As, where the name accepted as shown saves
// over that very file, and hands the toolkit valid UTF-8 only; a second start hands its document
// over to the running program; the program runs from a folder so named.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "NativePath.h"
#include "ObjectPdf.h"
#include "ProgramProcess.h"
#include "ProgramWindows.h"
#include "RegistryStore.h"
#include "ScratchHome.h"
#include "ScreenShot.h"
#include "TestPaths.h"
#include "VxTestPdf.h"

namespace fs = std::filesystem;

namespace {

using Windows = ProgramWindows;
const std::string kTitle = VX_MAIN_WINDOW_TITLE;
constexpr const wchar_t* kRecentFilesKey = L"Software\\Velox\\Zenit\\9.0\\Recent File List";
constexpr const char* kFolder = "Dossiers \u00E9";
constexpr const char* kCafe = "caf\u00E9-\u65E5\u672C";
constexpr const char* kJapanese = "\u65E5\u672C\u8A9E";
constexpr const char* kSummary = "\u00DCbersicht \u00DF";
// Latin-1 bytes, as an older system wrote the name: "café-latin" with a lone 0xE9.
constexpr const char* kLatin1 = "caf\xE9-latin";
// The same name as the desktop shows it.
constexpr const char* kLatin1Shown = "caf\uFFFD-latin";

// The find highlight's tint over the white page.
bool IsTint(Rgb c) { return std::abs(c.r - 136) < 24 && std::abs(c.g - 195) < 24 && c.b > 230; }

class ProgramNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (xvfb-run)";
        UseTheTestLocale();
        m_home.Folder().SetVariable("HOME", m_home.Path().string());
        m_home.Folder().SetVariable("XDG_CACHE_HOME", (m_home.Path() / "cache").string());
        fs::create_directories(Folder());
        for (const char* name : {kCafe, kLatin1}) ASSERT_TRUE(vxtest::WriteTextPdf(Document(name), {"caf\xE9 au lait"}));
        // "cafe" with U+0301 after it (code 2), then "straße".
        ASSERT_TRUE(ObjectPdf::Write(
            Document(kJapanese),
            {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
             "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
             "/Resources << /Font << /F1 5 0 R >> >> >>",
             ObjectPdf::Stream("", "BT /F1 24 Tf 72 700 Td (cafe\\002 stra\\337e) Tj ET\n"),
             "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica "
             "/Encoding << /BaseEncoding /WinAnsiEncoding /Differences [2 /acutecomb] >> >>"}));
    }

    // The locale the test program was given, for the program's start too.
    void UseTheTestLocale()
    {
        const char* locale = std::getenv("VX_TEST_LOCALE");
        ASSERT_NE(locale, nullptr) << "VX_TEST_LOCALE names the locale";
        for (const char* variable : {"LANG", "LC_ALL", "LC_CTYPE", "LANGUAGE"}) unsetenv(variable);
        if (std::string(locale) != "unset") m_home.Folder().SetVariable("LANG", locale);
    }

    fs::path Folder() const { return m_home.Path() / kFolder; }
    std::string Document(const std::string& name) const { return (Folder() / (name + ".pdf")).string(); }
    std::string ErrorFile(const std::string& name) const { return (m_home.Path() / name).string(); }

    static std::wstring MostRecentFile()
    {
        return vx::RegistryStore(vx::RegistryRoot::CurrentUser).GetString(kRecentFilesKey, L"File1");
    }

    // Types the folder and the name into the dialog the keys open and waits for the document's
    // window.
    static bool OpenThrough(const ProgramProcess& program, const std::string& window, const std::string& keys,
                            const std::string& dialogTitle, const fs::path& folder, const std::string& title)
    {
        Windows::PressKeys(window, keys);
        const std::string dialog = Windows::WaitFor(program, 1, dialogTitle);
        if (dialog.empty()) return false;
        Windows::PressKeys(dialog, "ctrl+a");
        Windows::Type(dialog, folder.string() + "/" + title + ".pdf");
        Windows::PressKeys(dialog, "Return");
        if (!Windows::WaitFor(program, 1, title + " - " + kTitle).empty()) return true;
        ScreenShot::Take(fs::path(folder).parent_path().string()).SavePng(vxtest::BuildPath("artifacts/program-names-" + title + ".png"));
        return false;
    }

    // The word typed into the find box tints the page.
    void ExpectFindTintsTheWord(const std::string& window, const std::string& word = "caf\u00E9") const
    {
        Windows::PressKeys(window, "ctrl+f");
        Windows::Type(window, word);
        Windows::PressKeys(window, "Return");
        const PixelRect frame = Windows::Geometry(window);
        EXPECT_TRUE(Windows::WaitUntil([&] {
            return ScreenShot::Take(m_home.Temp().string()).Count(frame, IsTint) > 100;
        })) << "\"" << word << "\" was not found";
    }

    // Under a UTF-8 locale, the find box's "café" copied reaches a program that asks for plain text
    // in a character set as UTF-8, not escaped as in ASCII.
    static void ExpectCopiedTextInTheLocalesCharacterSet(const std::string& window)
    {
        if (std::string(std::getenv("VX_TEST_LOCALE")).find("UTF-8") == std::string::npos) return;
        Windows::PressKeys(window, "ctrl+a ctrl+c");
        ASSERT_TRUE(Windows::WaitUntil([] { return Windows::ClipboardText("UTF8_STRING") == "caf\u00E9"; }));
        for (const std::string& target : Windows::ClipboardTargets())
            if (target.starts_with("text/plain;charset="))
                EXPECT_EQ(Windows::ClipboardText(target), "caf\u00E9") << target;
    }

    // What the program wrote that says the toolkit was given text that is not UTF-8.
    static void ExpectOnlyValidTextGivenToTheToolkit(const ProgramProcess& program)
    {
        const std::string errors = program.ErrorOutput();
        for (const char* complaint : {"Invalid UTF-8", "couldn't be converted to Unicode"})
            EXPECT_EQ(errors.find(complaint), std::string::npos) << errors;
    }

    static int ExitClosingAll(ProgramProcess& program, const std::string& window)
    {
        Windows::Close(window);
        // With several documents open, closing asks whether to close them all: Enter does.
        const std::string question = Windows::WaitFor(program, 1, "Velox Zenit");
        if (!question.empty()) Windows::PressKeys(question, "Return");
        return program.WaitForExit();
    }

    ScratchHome m_home;
    std::string m_program = std::string(std::getenv("VX_BIN_DIR")) + "/VeloxPDF";
};

TEST_F(ProgramNames, ADocumentNamedInTheUsersLanguageOpensIsFoundSavedAsAndReopenedAfterARestart)
{
    const std::string summary = Document(kSummary);
    {
        ProgramProcess program(m_program, {Document(kCafe)}, ErrorFile("stderr.txt"));
        const std::string window = Windows::WaitFor(program, 1, std::string(kCafe) + " - " + kTitle);
        ASSERT_FALSE(window.empty()) << program.ErrorOutput();
        EXPECT_EQ(MostRecentFile(), vx::NativePath::FromBytes(Document(kCafe)));
        ExpectFindTintsTheWord(window);
        ExpectCopiedTextInTheLocalesCharacterSet(window);

        ASSERT_TRUE(OpenThrough(program, window, "ctrl+o", "Open", Folder(), kJapanese)) << program.ErrorOutput();
        ExpectFindTintsTheWord(window, "stra\u00DFe");
        ASSERT_TRUE(OpenThrough(program, window, "ctrl+shift+s", "Save As", Folder(), kSummary)) << program.ErrorOutput();
        EXPECT_TRUE(fs::is_regular_file(summary));
        EXPECT_EQ(MostRecentFile(), vx::NativePath::FromBytes(summary));
        const int status = ExitClosingAll(program, window);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << program.ErrorOutput();
    }

    // The next start offers the saved copy first on File > Open; a click opens it.
    ProgramProcess restarted(m_program, {}, ErrorFile("stderr-restarted.txt"));
    const std::string window = Windows::WaitFor(restarted, 1, kTitle);
    ASSERT_FALSE(window.empty()) << restarted.ErrorOutput();
    ASSERT_TRUE(Windows::OpenTheFirstRecentDocument(window, m_home.Temp().string()))
        << "the Open page does not show its recent documents";
    const std::string reopened = Windows::WaitFor(restarted, 1, std::string(kSummary) + " - " + kTitle);
    EXPECT_FALSE(reopened.empty()) << restarted.ErrorOutput();
    const int status = Windows::Exit(restarted, reopened.empty() ? window : reopened);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << restarted.ErrorOutput();
}

TEST_F(ProgramNames, AFileWhoseNameIsNotUtf8OpensIsRememberedUnderItsOwnNameAndTakesAHandOver)
{
    ProgramProcess program(m_program, {Document(kLatin1)}, ErrorFile("stderr.txt"));
    const std::string window = Windows::WaitFor(program, 1, std::string(kLatin1Shown) + " - " + kTitle);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    EXPECT_TRUE(Windows::WaitUntil([&] { return MostRecentFile() == vx::NativePath::FromBytes(Document(kLatin1)); }))
        << "the recent list lost the name's own bytes";
    ExpectFindTintsTheWord(window);
    // The File view's recent documents show the name and its path; the first is this document.
    ASSERT_TRUE(Windows::OpenTheFirstRecentDocument(window, m_home.Temp().string()));
    ASSERT_TRUE(Windows::WaitUntil([&] { return !Windows::ShowsTheFileView(window, m_home.Temp().string()); }));
    // Save As shows the name with one mark; taken as shown, it is the file's own name.
    Windows::PressKeys(window, "ctrl+shift+s");
    const std::string saveAs = Windows::WaitFor(program, 1, "Save As");
    ASSERT_FALSE(saveAs.empty()) << program.ErrorOutput();
    Windows::PressKeys(saveAs, "ctrl+a ctrl+c");
    const std::string shownName = std::string(kLatin1Shown) + ".pdf";
    EXPECT_TRUE(Windows::WaitUntil([&] { return Windows::ClipboardText("UTF8_STRING") == shownName; }))
        << Windows::ClipboardText("UTF8_STRING");
    Windows::PressKeys(saveAs, "Return");
    const std::string replace = Windows::WaitFor(program, 1, "Velox Zenit");
    ASSERT_FALSE(replace.empty()) << "no question whether to replace the file itself";
    Windows::PressKeys(replace, "Return");
    EXPECT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, "Save As|Velox Zenit").empty(); }));
    EXPECT_FALSE(fs::exists(Document(kLatin1Shown))) << "saved under the name as shown";
    EXPECT_TRUE(fs::exists(Document(kLatin1)));

    // A second start hands its document, given by a path relative to its folder, to this one.
    const fs::path started = fs::current_path();
    fs::current_path(Folder());
    ProgramProcess second(m_program, {std::string(kCafe) + ".pdf"}, ErrorFile("stderr-second.txt"));
    fs::current_path(started);
    const int handedOver = second.WaitForExit();
    EXPECT_TRUE(WIFEXITED(handedOver) && WEXITSTATUS(handedOver) == 0) << handedOver << second.ErrorOutput();
    EXPECT_FALSE(Windows::WaitFor(program, 1, std::string(kCafe) + " - " + kTitle).empty()) << program.ErrorOutput();
    const int status = ExitClosingAll(program, window);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << program.ErrorOutput();
    ExpectOnlyValidTextGivenToTheToolkit(program);
}

// The program run from a folder named outside ASCII, as a clone under "Projekte é/" runs it: its
// user guide opens on F1 and its plug-ins load (Open is the WebDAV plug-in's dialog).
TEST_F(ProgramNames, TheProgramRunsFromAFolderNamedInTheUsersLanguage)
{
    const fs::path bin = std::getenv("VX_BIN_DIR");
    const fs::path own = m_home.Path() / "Projekte \u00E9" / "bin";
    fs::create_directories(own);
    // The program and its core are the folder's own; the rest of the program folder is the build's.
    for (const fs::directory_entry& entry : fs::directory_iterator(bin)) {
        const std::string name = entry.path().filename().string();
        if (name == "VeloxPDF" || name == "libvpdf.so") fs::copy_file(entry.path(), own / name);
        else fs::create_directory_symlink(entry.path(), own / name);
    }
    ProgramProcess program((own / "VeloxPDF").string(), {Document(kCafe)}, ErrorFile("stderr.txt"));
    const std::string window = Windows::WaitFor(program, 1, std::string(kCafe) + " - " + kTitle);
    ASSERT_FALSE(window.empty()) << program.ErrorOutput();
    Windows::PressKeys(window, "F1");
    const std::string help = Windows::WaitFor(program, 1, "Help: Opening documents");
    ASSERT_FALSE(help.empty()) << program.ErrorOutput();
    Windows::PressKeys(help, "Escape");
    EXPECT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, "Help: .*").empty(); }));
    Windows::PressKeys(window, "ctrl+o");
    const std::string open = Windows::WaitFor(program, 1, "Open");
    ASSERT_FALSE(open.empty()) << "no WebDAV plug-in" << program.ErrorOutput();
    Windows::PressKeys(open, "Escape");
    EXPECT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, "Open").empty(); }));
    const int status = Windows::Exit(program, window);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << program.ErrorOutput();
}

}  // namespace
