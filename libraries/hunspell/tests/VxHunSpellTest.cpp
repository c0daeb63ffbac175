// The dictionary languages of scratch folders: which files count, which codes name a language,
// the order, the default, and a language found in two folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "NativePath.h"
#include "ScratchFolder.h"
#include "VxGuard.h"
#include "VxHunSpell.h"

namespace fs = std::filesystem;

namespace {

struct Row {
    std::wstring code;
    std::wstring name;
    bool isDefault;
    // Lets EXPECT_EQ compare whole vectors of rows, order included.
    bool operator==(const Row&) const = default;
};

// The client pointer must be a std::vector<Row>, which receives one row per call in listing order.
bool Collect(const std::wstring& code, const std::wstring& name, bool enabled, bool isDefault, void* client)
{
    EXPECT_TRUE(enabled);
    static_cast<std::vector<Row>*>(client)->push_back({code, name, isDefault});
    return true;
}

class VxHunSpellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only en_US, de_DE and it_IT should be listed. The others fail by extension (.txt, .aff),
        // by a "." in the code or by naming no locale, while de_DE.DIC checks the letter case and
        // en_US lies in both folders.
        for (const char* file : {"own/en_US.dic", "own/de_DE.DIC", "own/readme.txt", "own/en_US.backup.dic",
                                 "own/xx_QQ.dic", "own/fr_FR.aff", "system/en_US.dic", "system/it_IT.dic"}) {
            fs::create_directories((m_root / file).parent_path());
            std::ofstream(m_root / file) << "1\nword\n";
        }
        // A folder whose name passes the extension test, so only the regular file check keeps it
        // out.
        fs::create_directories(m_root / "own" / "es_ES.dic");
    }
    std::vector<Row> List(const std::wstring& defaultLanguage) const
    {
        std::vector<Row> rows;
        // The missing folder stands between the two real ones to show that it is skipped without
        // ending the listing.
        EXPECT_TRUE(VxHunSpell_EnumAvailableLanguages(
            {(m_root / "own").string(), (m_root / "missing").string(), (m_root / "system").string()}, defaultLanguage,
            &Collect, &rows));
        return rows;
    }

    ScratchFolder m_scratch{"vx-hunspell"};
    // Bound to m_scratch's path, so it must be declared after m_scratch.
    const fs::path& m_root = m_scratch.Path();
};

TEST_F(VxHunSpellTest, ListsEachLanguageOnceByNameWithItsDefault)
{
    // Sorted by code, de_DE would come first; English before German shows that the name decides.
    EXPECT_EQ(List(L""), (std::vector<Row>{{L"en_US", L"English (United States)", true},
                                           {L"de_DE", L"German (Germany)", false},
                                           {L"it_IT", L"Italian (Italy)", false}}));
    // A stored default without a dictionary marks no row.
    for (const Row& row : List(L"fr_FR")) EXPECT_FALSE(row.isDefault) << row.code.size();
    // Row 1 is German in the name order checked above.
    EXPECT_TRUE(List(L"de_DE")[1].isDefault);
}

TEST_F(VxHunSpellTest, CodesAndFolders)
{
    struct Case {
        const wchar_t* code;
        bool known;
    } cases[] = {{L"en_US", true}, {L"de-DE", true}, {L"en_US.backup", false}, {L"xx_QQ", false},
                 {L"", false},     {L"en@x", false}};
    for (const Case& c : cases) EXPECT_EQ(LanguageCodeToLcid(c.code) != 0, c.known) << vx::NativePath::ToBytes(c.code);
    EXPECT_EQ(LanguageCodeToLcid(L"en_US"), 0x409u);

    std::vector<Row> rows;
    // With no folder that opens, the result is false, unlike a folder that merely has no
    // dictionaries.
    EXPECT_FALSE(VxHunSpell_EnumAvailableLanguages({(m_root / "missing").string()}, L"", &Collect, &rows));
    // The relative entry must not appear in the expected list below.
    setenv("XDG_DATA_DIRS", "/opt/a:relative:/usr/share", 1);
    EXPECT_EQ(VxHunSpell_DictionaryFolders("/own"),
              (std::vector<std::string>{"/own", "/opt/a/hunspell", "/usr/share/hunspell"}));
    unsetenv("XDG_DATA_DIRS");
}

// The "own" folder offers two languages, so a single call shows that the exception ended the
// listing and did not just skip a row.
TEST_F(VxHunSpellTest, AFailingProcedureIsLoggedAndTheListingCountsAsDone)
{
    // Static, so that the sink's lambda can write to it without a capture.
    static std::string logged;
    logged.clear();
    vx::ExceptionLogSink() = [](const char* text) { logged += text; };
    int calls = 0;
    // Captures nothing, as it must convert to a plain function pointer; the counter travels
    // through the client pointer.
    const auto failing = [](const std::wstring&, const std::wstring&, bool, bool, void* client) -> bool {
        ++*static_cast<int*>(client);
        throw std::runtime_error("no room for the row");
    };
    EXPECT_TRUE(VxHunSpell_EnumAvailableLanguages({(m_root / "own").string()}, L"", failing, &calls));
    vx::ExceptionLogSink() = nullptr;
    EXPECT_EQ(calls, 1);
    EXPECT_NE(logged.find("Exception handled: system"), std::string::npos) << logged;
    EXPECT_NE(logged.find("Function: VxHunSpell_EnumAvailableLanguages"), std::string::npos) << logged;
}

}  // namespace
