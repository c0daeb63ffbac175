// The URL access policy: site addresses, the decision table with the output bar's rows and the
// user's answers, the trusted-site file, and the host entries 776-778.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "services/CVxURLHandler.h"
#include "FileBytes.h"
#include "HostOnlineEnvironment.h"
#include "ProgramStringIds.h"
#include "Converters/CASText2CT.h"
#include "model/ModuleStateScope.h"
#include "model/ResourceRegistry.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::wstring> gRows;
int gOutputBar = 0;

void* TestGetOutputBar() { return &gOutputBar; }

void TestAddRow(void* bar, ASText text, ASInt32 kind)
{
    EXPECT_EQ(bar, &gOutputBar);
    EXPECT_EQ(kind, 1);
    gRows.push_back(CASText2CT(text).Get());
}

void WriteFile(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class UrlPolicy : public ::testing::Test {
protected:
    void SetUp() override
    {
        gRows.clear();
        HFT table = gZevaDoriHFT.table;
        m_savedBar = table[AVAppGetOutputBar_Internal_Slot];
        m_savedRow = table[AVOutputBarAddRowWithASText_Internal_Slot];
        table[AVAppGetOutputBar_Internal_Slot] = reinterpret_cast<HFTEntry>(&TestGetOutputBar);
        table[AVOutputBarAddRowWithASText_Internal_Slot] = reinterpret_cast<HFTEntry>(&TestAddRow);
        fs::remove(File());
    }
    void TearDown() override
    {
        gZevaDoriHFT.table[AVAppGetOutputBar_Internal_Slot] = m_savedBar;
        gZevaDoriHFT.table[AVOutputBarAddRowWithASText_Internal_Slot] = m_savedRow;
        online::SetPreferenceInt("kPrefInternetAccessBehaviour", 0);
        online::SetPreferenceInt("kPrefInternetAccessIfNotInList", 0);
    }
    static fs::path File() { return CVxURLHandler::TrustedSitesPath(); }

    HFTEntry m_savedBar = nullptr;
    HFTEntry m_savedRow = nullptr;
};

TEST(SiteAddress, NormalisedToSchemeHostAndOtherThanDefaultPort)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* site;  // null: not a web address
    };
    const Case cases[] = {
        {L"WwW.Example.COM/docs/a.pdf", L"http://www.example.com"},
        {L"HTTPS://Example.COM./x?y#z", L"https://example.com"},
        {L"http://example.com..:80/", L"http://example.com"},
        {L"https://example.com:443", L"https://example.com"},
        {L"http://example.com:0080/a", L"http://example.com"},
        {L"http://example.com:8080/a", L"http://example.com:8080"},
        {L"https://example.com:80", L"https://example.com:80"},
        {L"http://trusted.com@evil.net/", L"http://evil.net"},
        {L"http://user:secret@Example.com:8443", L"http://example.com:8443"},
        {L"http://ex%41mple.com/", L"http://example.com"},
        {L"http://[::1]:8080/", L"http://[::1]:8080"},
        {L"http://example.com\\path", L"http://example.com"},
        {L"  ftp://Files.Example.com/pub ", L"ftp://files.example.com"},
        {L"C:\\docs\\a.pdf", nullptr},
        {L"mailto:someone@example.com", nullptr},
        {L"example.com", nullptr},
        {L"file:///etc/passwd", nullptr},
        {L"http://", nullptr},
        {L"http://bad host/", nullptr},
        {L"http://example.com:99999/", nullptr},
        {L"http://example.com:8o/", nullptr},
        {L"1http://example.com", nullptr},
    };
    for (const Case& test : cases) {
        std::wstring site = L"unchanged";
        EXPECT_EQ(NormalizeTrustedSiteURL(test.text, site), test.site != nullptr) << test.text;
        if (test.site) {
            EXPECT_EQ(site, test.site) << test.text;
        }
    }
}

TEST(SiteAddress, SameSiteOnlyWhereTheEntryEnds)
{
    struct Case {
        const wchar_t* trusted;
        const wchar_t* site;
        bool same;
    };
    const Case cases[] = {
        {L"http://example.com", L"http://example.com", true},
        {L"http://example.com/", L"http://example.com", true},
        {L"http://example.com", L"http://example.com//", true},
        {L"HTTP://Example.com", L"http://EXAMPLE.COM", true},
        {L"http://example.com", L"http://example.com/sub", true},
        {L"http://example.com", L"http://example.com.evil.net", false},
        {L"http://example.com", L"http://example.com:8080", false},
        {L"http://example.com/docs", L"http://example.com", false},
        {L"", L"http://example.com", false},
        {L"http://example.com", L"", false},
    };
    for (const Case& test : cases) EXPECT_EQ(SameSiteURL(test.trusted, test.site), test.same) << test.trusted << " " << test.site;
}

TEST_F(UrlPolicy, DecidesByBehaviourTrustedListAndAnswer)
{
    struct Case {
        ASInt32 behaviour;
        ASInt32 ifNotInList;
        const char* address;
        CVxURLHandler::Answer answer;
        bool allowed;
        bool asked;
        const wchar_t* row;  // the blocked message's site, null for none
    };
    using A = CVxURLHandler::Answer;
    const Case cases[] = {
        {1, 1, "http://anywhere.net/", A::Block, true, false, nullptr},
        {2, 0, "https://Example.COM./a.pdf", A::AllowOnce, false, false, L"https://example.com"},
        {2, 0, "C:\\local.pdf", A::Block, true, false, nullptr},
        {7, 0, "http://example.com", A::AllowOnce, false, false, L"http://example.com"},
        {0, 1, "HTTP://WWW.EXAMPLE.COM:80/docs/x.pdf", A::Block, true, false, nullptr},
        {0, 1, "www.example.com./page", A::Block, true, false, nullptr},
        {0, 1, "https://trusted.org:8443/login", A::Block, true, false, nullptr},
        {0, 1, "https://trusted.org/login", A::Block, false, false, L"https://trusted.org"},
        {0, 1, "http://www.example.com.evil.net/", A::Block, false, false, L"http://www.example.com.evil.net"},
        {0, 1, "http://www.example.com@evil.net/", A::Block, false, false, L"http://evil.net"},
        {0, 0, "http://unknown.net/a", A::AllowOnce, true, true, nullptr},
        {0, 0, "http://unknown.net/a", A::Block, false, true, nullptr},
        {0, 2, "http://unknown.net/a", A::Block, false, true, nullptr},
        {0, 0, "mailto:me@unknown.net", A::Block, true, false, nullptr},
        {2, 0, "/home/me/local.pdf", A::Block, true, false, nullptr},
        // A web address whose site cannot be made out is refused, whatever the behaviour.
        {1, 0, "http://bad host/", A::AllowOnce, false, false, nullptr},
        {0, 0, "http://example.com:99999/", A::AllowOnce, false, false, nullptr},
        {0, 0, "HTTPS://evil%zz.net/", A::AllowOnce, false, false, nullptr},
        {0, 0, "http:/evil.net/", A::AllowOnce, false, false, nullptr},
        {0, 0, "www.bad host", A::AllowOnce, false, false, nullptr},
        {1, 0, "file:///etc/passwd", A::AllowOnce, false, false, nullptr},
    };
    WriteFile(File(), "http://www.example.com\nhttps://trusted.org:8443/\n");
    for (const Case& test : cases) {
        online::SetPreferenceInt("kPrefInternetAccessBehaviour", test.behaviour);
        online::SetPreferenceInt("kPrefInternetAccessIfNotInList", test.ifNotInList);
        CVxURLHandler policy;
        bool asked = false;
        policy.SetAskProc([&](const std::wstring& site) {
            asked = true;
            EXPECT_EQ(site, L"http://unknown.net");
            return test.answer;
        });
        gRows.clear();
        EXPECT_EQ(policy.CheckURLAccess(test.address), test.allowed) << test.address;
        EXPECT_EQ(asked, test.asked) << test.address;
        if (test.row) {
            ASSERT_EQ(gRows.size(), 1u) << test.address;
            EXPECT_EQ(gRows[0], std::wstring(L"URL was blocked (See preferneces for more details):'") + test.row + L"'");
        } else {
            EXPECT_TRUE(gRows.empty()) << test.address;
        }
    }
}

TEST_F(UrlPolicy, AlwaysAllowTrustsTheSiteAndWritesTheFileAtOnce)
{
    CVxURLHandler policy;
    int asked = 0;
    policy.SetAskProc([&](const std::wstring&) {
        ++asked;
        return CVxURLHandler::Answer::AlwaysAllow;
    });
    EXPECT_TRUE(policy.CheckURLAccess("https://New.Example.org:443/doc?x=1"));
    EXPECT_EQ(vxtest::FileBytes(File()), "https://new.example.org\n");
    EXPECT_TRUE(policy.CheckURLAccess("https://new.example.org./other"));
    EXPECT_EQ(asked, 1);
    CVxURLHandler nextRun;
    nextRun.SetAskProc([](const std::wstring&) -> CVxURLHandler::Answer { ADD_FAILURE() << "asked again"; return {}; });
    EXPECT_TRUE(nextRun.CheckURLAccess("https://NEW.example.org/"));
}

TEST_F(UrlPolicy, TheFileReadsTheSameWithWindowsLineEndsAndEntriesAreStoredNormalised)
{
    WriteFile(File(), "http://a.example\r\n\r\nwww.B.example/path\r\nhttps://c.example");
    CVxURLHandler policy;
    policy.Initialize();
    EXPECT_EQ(policy.GetTrustedSites(),
              (std::vector<std::wstring>{L"http://a.example", L"", L"www.B.example/path", L"https://c.example"}));
    EXPECT_TRUE(policy.CheckURLAccess("http://www.b.example/"));
    policy.ClearTrustedSites();
    for (const wchar_t* text : {L"WWW.Site.example/docs", L"C:\\not\\a\\site", L"https://Other.example:443/"})
        policy.AddTrustedSite(text);
    policy.SaveTrustedSites();
    EXPECT_EQ(vxtest::FileBytes(File()), "http://www.site.example\nhttps://other.example\n");
}

TEST_F(UrlPolicy, TheHostEntriesAnswerThroughTheTable)
{
    CVxURLHandler& policy = CVxURLHandler::Instance();
    policy.Initialize();
    const struct {
        ASInt32 behaviour;
        ASBool allowAll, blocked, checked;
    } cases[] = {{0, 0, 0, 1}, {1, 1, 0, 1}, {2, 0, 1, 0}};
    WriteFile(File(), "");
    for (const auto& test : cases) {
        policy.SetBehaviour(test.behaviour);
        policy.SetIfNotInList(CVxURLHandler::kBlockIfNotInList);
        policy.AddTrustedSite(L"http://listed.example");
        EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppIsInternetAccessAllowAll_Internal)(), test.allowAll);
        EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppIsInternetAccessBlocked_Internal)(), test.blocked);
        EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppCheckURLAccess_Internal)("http://listed.example/a"), test.checked);
    }
    policy.SetBehaviour(CVxURLHandler::kTrustedSitesOnly);
    policy.SetIfNotInList(0);
}

// A plug-in asks from inside its own module: the question still names the site, in the program's words.
TEST_F(UrlPolicy, APlugInsQuestionNamesTheSiteInTheProgramsWords)
{
    CVxURLHandler& policy = CVxURLHandler::Instance();
    policy.Initialize();
    policy.SetBehaviour(CVxURLHandler::kTrustedSitesOnly);
    policy.SetIfNotInList(0);
    std::wstring question;
    policy.SetAskProc([&](const std::wstring& site) {
        question = vx::fw::ModuleState::FormatString(ProgramStringIds::kInternetConnectMessage, site.c_str());
        return CVxURLHandler::Answer::Block;
    });
    {
        const vx::fw::ModuleStateScope plugIn(&vx::fw::ResourceRegistry::Module(L"VPWebDav"));
        EXPECT_FALSE(VX_ENTRY(gZevaDoriHFT, AVAppCheckURLAccess_Internal)("https://Dav.Example/Dossiers%20%C3%A9/caf%C3%A9-%E6%97%A5%E6%9C%AC.pdf"));
        EXPECT_EQ(vx::fw::ModuleState::Current(), &vx::fw::ResourceRegistry::Module(L"VPWebDav"));
    }
    EXPECT_NE(question.find(L"https://dav.example"), std::wstring::npos) << question;
    policy.SetAskProc(nullptr);
}

}  // namespace
