// The display-free parts of the preference pages: the zoom text rule, grid distances across the
// units, the e-mail rule, the links plug-ins may open, and the default PDF viewer over scratch XDG
// folders.
#include <gtest/gtest.h>

#include <filesystem>

#include "prefs/DefaultPdfViewer.h"
#include "prefs/MimeAppsList.h"
#include "prefs/PluginLink.h"
#include "prefs/PrefEmailRule.h"
#include "prefs/PrefGridLength.h"
#include "prefs/PrefZoomText.h"
#include "NativePath.h"
#include "ScratchFolder.h"
#include "Utilities/QzUnit.h"

namespace fs = std::filesystem;

namespace {

// Rule classes are called directly with tables of inputs and expected answers, and each failure
// message prints the input that broke its row. PrefGridLength keeps state, so its tests load a
// length in points, switch units and compare what is shown with what is stored. The DefaultViewer
// fixture points the XDG variables into a scratch folder before the test body runs; its tests
// write list files there and let DefaultPdfViewer read or change them. MimeAppsList is also driven
// on a path of its own, to show what happens when neither file nor folder exists yet.
TEST(PrefZoomText, ItemsPercentagesAndRefusals)
{
    // A typed text that matches an entry is reported by its index here, without regard to case:
    // "fit WIDTH" gives 3. "100%" is an entry too, so it gives 4 and not a free percentage.
    const std::vector<std::wstring> items{L"Automatic", L"Actual size", L"Fit page", L"Fit width", L"100%"};
    // Three outcomes are possible: a free percentage has item -1 and a text, a list match has an
    // index and an empty text, and a refusal has -1 and an empty text. The rows set the range at
    // 25 to 6400, both ends included.
    struct Case {
        const wchar_t* typed;
        bool accepted;
        int item;
        // The digits come back as typed with one percent sign added: "00150" is shown as "00150%",
        // so leading zeros survive.
        const wchar_t* shown;
    } cases[] = {
        {L"150", true, -1, L"150%"},
        {L"150%", true, -1, L"150%"},
        {L"fit WIDTH", true, 3, L""},
        {L"100%", true, 4, L""},
        {L"25", true, -1, L"25%"},
        {L"6400%", true, -1, L"6400%"},
        {L"24", false, -1, L""},
        {L"6401", false, -1, L""},
        {L"abc", false, -1, L""},
        {L"15%0", false, -1, L""},
        {L"150%%", false, -1, L""},
        {L"", false, -1, L""},
        {L"%", false, -1, L""},
        {L"99999999999999999999999", false, -1, L""},
        {L"00150", true, -1, L"00150%"},
    };
    for (const Case& c : cases) {
        const PrefZoomText::Result result = PrefZoomText::Check(items, c.typed);
        // The wide text is turned into bytes because the message stream takes narrow text.
        EXPECT_EQ(result.accepted, c.accepted) << "typed: " << vx::NativePath::ToBytes(c.typed);
        EXPECT_EQ(result.item, c.item) << vx::NativePath::ToBytes(c.typed);
        EXPECT_EQ(result.text, c.shown) << vx::NativePath::ToBytes(c.typed);
    }
}

TEST(PrefEmailRule, AddressesAcceptedAndRefused)
{
    // An empty address is valid, since the field may be left blank. A missing dot alone does not
    // decide: "a@bc" passes while "abc@def" is refused, so keep both rows when changing the rule.
    struct Case {
        const wchar_t* text;
        bool valid;
    } cases[] = {
        {L"", true},
        {L"ann@example.com", true},
        {L"ann@example.c", false},
        {L"ann@example.museum", true},
        {L"ann@example.solutions", true},
        {L"ann@example.", false},
        {L"ann@ex@ample.com", false},
        {L"ann.example.com", false},
        {L"ann @example.com", false},
        {L"a@bc", true},
        {L"abc@def", false},
    };
    for (const Case& c : cases) EXPECT_EQ(PrefEmailRule::IsValid(c.text), c.valid) << vx::NativePath::ToBytes(c.text);
    // This pair fixes the upper limit of the part after the last dot: 63 letters pass and 64 do
    // not.
    EXPECT_TRUE(PrefEmailRule::IsValid(L"ann@example." + std::wstring(63, L'a')));
    EXPECT_FALSE(PrefEmailRule::IsValid(L"ann@example." + std::wstring(64, L'a')));
    // Each sign is put into an address that is otherwise valid, so a refusal can only come from
    // that sign. The signs are plain ASCII, so the cast to char prints them unchanged.
    for (wchar_t forbidden : std::wstring(L"~`!|#$%^,;:()[]{}<>\"/\\"))
        EXPECT_FALSE(PrefEmailRule::IsValid(std::wstring(L"a") + forbidden + L"n@example.com")) << char(forbidden);
}

TEST(PluginLink, OnlyWebAndMailAddressesOpen)
{
    // The upper-case row shows that the scheme is compared without regard to case.
    for (const wchar_t* link : {L"https://example.org/a", L"HTTP://example.org", L"mailto:ann@example.org"})
        EXPECT_TRUE(PluginLink::IsOpenable(link)) << vx::NativePath::ToBytes(link);
    // A known scheme is not enough, since "mailto:" with nothing after it is refused. A plain path
    // and "-e" have no scheme at all.
    for (const wchar_t* link : {L"", L"file:///etc/passwd", L"/usr/bin/xterm", L"mailto:", L"javascript:alert(1)",
                                L"ftp://example.org", L"-e"}) {
        EXPECT_FALSE(PluginLink::IsOpenable(link)) << vx::NativePath::ToBytes(link);
        // Open has to refuse these links itself and return false, so a caller that did not ask
        // IsOpenable first starts nothing.
        EXPECT_FALSE(PluginLink::Open(link));
    }
}

TEST(PrefGridLength, StoredPointsSurviveEveryUnitChange)
{
    const int units[] = {kQzUnitMillimetre, kQzUnitCentimetre, kQzUnitPoint, kQzUnitInch};
    for (double points : {72.0, 10.0, 0.0, 1.0 / 3.0, 999.99, 28.3464567})
        for (int from : units) {
            PrefGridLength length;
            length.Load(points, from);
            // The value of the unit serves as an offset, and the modulo keeps the index within the
            // four units. Eight steps visit each unit twice.
            for (int step = 0; step < 8; ++step) length.ChangeUnit(units[(from + step) % 4]);
            // The comparison is exact on purpose. A value such as 1/3 could change in its last
            // bits if it were converted to each unit and back, so the loaded points must be kept
            // and not recomputed from the shown number.
            EXPECT_EQ(length.Points(), points) << points << " from unit " << from;
        }
}

TEST(PrefGridLength, ShowsInTheUnitAndStoresWhatWasTyped)
{
    PrefGridLength height;
    // 72 points are one inch, so the same length shows as 1, then as 25.4 after the change to
    // millimetres.
    height.Load(72, kQzUnitInch);
    EXPECT_DOUBLE_EQ(height.Shown(), 1);
    height.ChangeUnit(kQzUnitMillimetre);
    EXPECT_DOUBLE_EQ(height.Shown(), 25.4);
    // An edit is read in the current unit: 50.8 mm are 2 in, which are stored as 144 points.
    height.Edit(50.8);
    EXPECT_DOUBLE_EQ(height.Points(), 144);
    height.ChangeUnit(kQzUnitPoint);
    EXPECT_DOUBLE_EQ(height.Shown(), 144);
}

// The XDG folders of one test, each in a scratch folder; the old values come back after.
class DefaultViewer : public ::testing::Test {
protected:
    // The folders are moved before the test body, so the viewer code finds the scratch lists and
    // never the lists of the user running the tests.
    DefaultViewer()
    {
        scratch.MoveHere("XDG_CONFIG_HOME", "config");
        scratch.MoveHere("XDG_CONFIG_DIRS", "etc");
        scratch.MoveHere("XDG_DATA_HOME", "data");
        scratch.MoveHere("XDG_DATA_DIRS", "share");
        // The desktop names are separated by colons, and the lists are looked up under their
        // lower-case form: GNOME leads to gnome-mimeapps.list.
        scratch.SetVariable("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    }

    static std::string DefaultsFor(const std::string& ids)
    {
        return "[Default Applications]\napplication/pdf=" + ids + "\n";
    }

    ScratchFolder scratch{"vx-default-viewer"};
};

TEST_F(DefaultViewer, TheFirstListNamingADefaultDecides)
{
    // Each id carries its closing semicolon, so other + ours is a valid list of two in which ours
    // comes second.
    const std::string ours = "veloxpdf.desktop;";
    const std::string other = "evince.desktop;";
    struct Case {
        const char* name;
        // Pairs of a path inside the scratch folder and the text to write there.
        std::vector<std::pair<std::string, std::string>> files;
        bool isDefault;
    } cases[] = {
        {"no list anywhere", {}, false},
        {"the user's list names us", {{"config/mimeapps.list", DefaultsFor(ours)}}, true},
        {"we are only second", {{"config/mimeapps.list", DefaultsFor(other + ours)}}, false},
        {"the system's list, the user naming nothing",
         {{"config/mimeapps.list", "[Default Applications]\ntext/plain=gedit.desktop;\n"},
          {"etc/mimeapps.list", DefaultsFor(ours)}},
         true},
        {"the user's list before the system's",
         {{"config/mimeapps.list", DefaultsFor(other)}, {"etc/mimeapps.list", DefaultsFor(ours)}},
         false},
        {"the desktop's own list before the plain one",
         {{"config/gnome-mimeapps.list", DefaultsFor(other)}, {"config/mimeapps.list", DefaultsFor(ours)}},
         false},
        {"only an added association", {{"config/mimeapps.list", "[Added Associations]\napplication/pdf=" + ours + "\n"}},
         false},
        {"a data folder's list", {{"share/applications/mimeapps.list", DefaultsFor(ours)}}, true},
    };
    for (const Case& c : cases) {
        // The lists of the row before are removed, otherwise one of them could decide this row.
        for (const fs::directory_entry& entry : fs::directory_iterator(scratch.Path())) fs::remove_all(entry);
        for (const auto& [file, text] : c.files) scratch.Write(file, text);
        EXPECT_EQ(DefaultPdfViewer::IsDefaultHandlerForExtension(L".pdf"), c.isDefault) << c.name;
    }
}

TEST_F(DefaultViewer, SettingWritesTheEntryAndTheUsersDefaultKeepingEverythingElse)
{
    scratch.Write("config/mimeapps.list",
          "[Added Associations]\napplication/pdf=evince.desktop;\n[Default Applications]\n"
          "text/plain=gedit.desktop;\napplication/pdf=evince.desktop;\n");
    // The desktop's list outranks the plain one. As long as it names another viewer for PDF, a
    // change to config/mimeapps.list alone would have no effect.
    scratch.Write("config/gnome-mimeapps.list", DefaultsFor("okular.desktop;") + "image/png=eog.desktop;\n");
    DefaultPdfViewer::SetAsDefaultHandler();

    EXPECT_TRUE(DefaultPdfViewer::IsDefaultHandlerForExtension(L".pdf"));
    EXPECT_TRUE(DefaultPdfViewer::IsDefaultHandlerForExtension(L".fdf"));
    // The PDF line is replaced, the missing FDF line is added after it, and the added associations
    // and the text/plain line stay as they were.
    EXPECT_EQ(scratch.Read("config/mimeapps.list"),
              "[Added Associations]\napplication/pdf=evince.desktop;\n[Default Applications]\n"
              "text/plain=gedit.desktop;\napplication/pdf=veloxpdf.desktop;\napplication/vnd.fdf=veloxpdf.desktop;\n");
    // Here the PDF line is taken out rather than rewritten, which lets the plain list decide; the
    // image line is kept.
    EXPECT_EQ(scratch.Read("config/gnome-mimeapps.list"), "[Default Applications]\nimage/png=eog.desktop;\n");
    const std::string entry = scratch.Read("data/applications/veloxpdf.desktop");
    EXPECT_NE(entry.find("MimeType=application/pdf;application/vnd.fdf;"), std::string::npos) << entry;
    // The closing quote stands before %f, because the file is a separate argument and not part of
    // the program path.
    EXPECT_NE(entry.find("/VeloxPDF\" %f\n"), std::string::npos) << entry;
}

TEST(DefaultViewerEntry, TheProgramPathIsOneQuotedArgument)
{
    // Inside the quotes a double quote and a dollar sign get a backslash, and a percent sign is
    // doubled so that it is not read as a field code: 100% becomes 100%%.
    const std::string entry = DefaultPdfViewer::DesktopEntry("/opt/my \"apps\"/$HOME/100%/VeloxPDF");
    EXPECT_NE(entry.find("Exec=\"/opt/my \\\"apps\\\"/\\$HOME/100%%/VeloxPDF\" %f\n"), std::string::npos) << entry;
}

TEST(MimeAppsList, AMissingFileGetsTheSection)
{
    const ScratchFolder scratch("vx-mimeapps");
    // The folder "list" has not been created, so SetDefaults has to make it as well as the file.
    const fs::path file = scratch.Path() / "list" / "mimeapps.list";
    MimeAppsList list(file);
    EXPECT_TRUE(list.Defaults("application/pdf").empty());
    // Removing from a missing file counts as success and must not create that file.
    EXPECT_TRUE(list.RemoveDefaults({"application/pdf"}));
    EXPECT_FALSE(fs::exists(file));
    ASSERT_TRUE(list.SetDefaults({"application/pdf"}, "veloxpdf.desktop"));
    EXPECT_EQ(list.Defaults("application/pdf"), std::vector<std::string>{"veloxpdf.desktop"});
}

}  // namespace
