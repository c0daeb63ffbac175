// The Security page over unsecured and password-secured documents, with stand-ins for the
// outside security and signature plug-ins' tables.
#include <optional>

#include <wx/choice.h>

#include "EncryptedPdf.h"
#include "PasswordAnswerer.h"
#include "properties/CVxDocPropTabSecurityDlg.h"
#include "host/PlugInTableCells.h"
#include "PropertiesTest.h"

namespace {

using Page = CVxDocPropTabSecurityDlg;

// At file level because the table slots hold plain function pointers, which cannot carry a fixture
// object. InstallPlugIns resets all three for each test that uses it.
bool gSigned = false;
int gPasswordCalls = 0;
int gRemoveCalls = 0;

ASBool DocHasSignatures(PDDoc)
{
    return gSigned ? 1 : 0;
}

// Only counts the call and reports 1; the document itself is left unchanged, so what the tests see
// afterwards is the page's reaction to that result.
ASInt32 ApplyPasswordSecurity(PDDoc)
{
    ++gPasswordCalls;
    return 1;
}

ASInt32 RemoveSecurity(PDDoc)
{
    ++gRemoveCalls;
    return 1;
}

// The two tables as their plug-ins would publish them, in place while the test runs.
class SecurityTab : public PropertiesTest {
protected:
    // The published pointers refer to arrays inside this fixture object, so they are cleared
    // before it is destroyed. Otherwise the next test would find tables in freed memory.
    void TearDown() override
    {
        gDigSigHFT.table = nullptr;
        gSetSecurityHFT.table = nullptr;
        PropertiesTest::TearDown();
    }
    void InstallPlugIns(bool withSignatures)
    {
        gSigned = withSignatures;
        gPasswordCalls = 0;
        gRemoveCalls = 0;
        m_digSig[1] = reinterpret_cast<HFTEntry>(&DocHasSignatures);
        m_setSecurity[4] = reinterpret_cast<HFTEntry>(&RemoveSecurity);
        m_setSecurity[5] = reinterpret_cast<HFTEntry>(&ApplyPasswordSecurity);
        gDigSigHFT.table = m_digSig;
        gSetSecurityHFT.table = m_setSecurity;
    }
    static void Choose(Page& page, int method)
    {
        // The selection is set first, as a user's choice would do, and then the event is sent.
        // Shown can therefore tell whether the page kept the choice or put the old method back.
        static_cast<wxChoice*>(page.FindWindow(Page::kMethodId))->SetSelection(method);
        SendCommand(page.FindWindow(Page::kMethodId), wxEVT_CHOICE, method);
    }
    static int Shown(Page& page) { return static_cast<wxChoice*>(page.FindWindow(Page::kMethodId))->GetSelection(); }
    // The first permission row is the one for printing; its label is the text the page shows.
    static wxString Printing(Page& page) { return page.FindWindow(Page::kPermissionIds[0])->GetLabel(); }

    HFTEntry m_digSig[2] = {};
    HFTEntry m_setSecurity[7] = {};
};

}  // namespace

TEST_F(SecurityTab, AnUnsecuredDocumentAllowsEverythingAndWithoutThePlugInCannotBeChanged)
{
    ASSERT_NE(OpenPage("open.pdf", "", ""), nullptr);
    // Created on the heap as a child of the frame and ended with Destroy, the way wx windows are
    // disposed of.
    auto* page = new Page(&Frame());
    EXPECT_EQ(page->CurrentMethod(), Page::kNoSecurity);
    EXPECT_EQ(Shown(*page), Page::kNoSecurity);
    for (int id : Page::kPermissionIds) EXPECT_EQ(page->FindWindow(id)->GetLabel(), "Allowed") << id;
    // InstallPlugIns was not called here, so there is no security table and both controls must be
    // disabled.
    EXPECT_FALSE(page->FindWindow(Page::kMethodId)->IsEnabled());
    EXPECT_FALSE(page->FindWindow(Page::kChangeId)->IsEnabled());
    EXPECT_TRUE(page->Validate());
    page->Destroy();
}

TEST_F(SecurityTab, ASignedDocumentRefusesNewSecurityAndShowsItsMethodAgain)
{
    ASSERT_NE(OpenPage("signed.pdf", "", ""), nullptr);
    // Installed before the page is built, because the method control is expected to be enabled as
    // soon as the page exists.
    InstallPlugIns(true);
    auto* page = new Page(&Frame());
    EXPECT_TRUE(page->FindWindow(Page::kMethodId)->IsEnabled());
    Choose(*page, Page::kPasswordSecurity);
    EXPECT_EQ(Shown(*page), Page::kNoSecurity);
    // The refusal has to come before the plug-in is called, not after it.
    EXPECT_EQ(gPasswordCalls, 0);
    // ASSERT, because the next line indexes the first alert.
    ASSERT_EQ(s_alerts.size(), 1u);
    EXPECT_NE(s_alerts[0].find(L"digital signatures"), std::wstring::npos);
    page->Destroy();
}

TEST_F(SecurityTab, ThePlugInAppliesPasswordSecurityAtOnce)
{
    ASSERT_NE(OpenPage("secure.pdf", "", ""), nullptr);
    InstallPlugIns(false);
    auto* page = new Page(&Frame());
    Choose(*page, Page::kPasswordSecurity);
    // Choosing the method is enough to call the plug-in; no OK or Validate step comes between.
    EXPECT_EQ(gPasswordCalls, 1);
    EXPECT_EQ(page->CurrentMethod(), Page::kPasswordSecurity);
    EXPECT_EQ(Shown(*page), Page::kPasswordSecurity);
    EXPECT_TRUE(page->FindWindow(Page::kChangeId)->IsEnabled());
    // A method the plug-in does not serve leaves the document's method.
    Choose(*page, Page::kCertificateSecurity);
    EXPECT_EQ(Shown(*page), Page::kPasswordSecurity);
    EXPECT_TRUE(s_alerts.empty());
    page->Destroy();
}

// Opened with its empty user password, the document's security may be changed only after the
// permissions password is given in the program's password dialog.
TEST_F(SecurityTab, ChangingPasswordSecurityAsksForThePermissionsPasswordFirst)
{
    // Clears the permission bit of value 4, the one for printing, which is why the printing row
    // reads "Not Allowed" below.
    CVxAVDoc* doc = Open(RestrictedPdf("owner.pdf", "the owner's", vxtest::kAllPermissions & ~4));
    ASSERT_NE(doc, nullptr);
    InstallPlugIns(false);
    auto* page = new Page(&Frame());
    EXPECT_EQ(Shown(*page), Page::kPasswordSecurity);
    EXPECT_EQ(Printing(*page), "Not Allowed");

    struct Case {
        // No value stands for a password dialog that is given no password, as opposed to a wrong
        // one.
        std::optional<std::wstring> answer;
        size_t alerts;
        int shown;
        const char* printing;
    };
    // The order matters, since the cases share one page. No answer and "wrong" must both leave
    // password security in place, the second with one alert; only then does the owner's password
    // remove it, which ends the state the earlier cases need.
    const Case cases[] = {
        {std::nullopt, 0, Page::kPasswordSecurity, "Not Allowed"},
        {L"wrong", 1, Page::kPasswordSecurity, "Not Allowed"},
        {L"the owner's", 0, Page::kNoSecurity, "Allowed"},
    };
    for (const Case& c : cases) {
        // Cleared in each round, so that the expected count covers this case alone.
        s_alerts.clear();
        // Made anew for each case with a single answer; Asked then shows that one choice prompts
        // exactly once.
        PasswordAnswerer answerer({c.answer});
        Choose(*page, Page::kNoSecurity);
        EXPECT_EQ(answerer.Asked(), 1);
        ASSERT_EQ(s_alerts.size(), c.alerts);
        if (c.alerts) EXPECT_NE(s_alerts[0].find(L"permission to change the security"), std::wstring::npos);
        EXPECT_EQ(Shown(*page), c.shown);
        EXPECT_EQ(Printing(*page), c.printing) << "the rows are read again";
    }
    // Counted over all three cases: only the one with the right password may reach the plug-in.
    EXPECT_EQ(gRemoveCalls, 1);
    // The page goes before the document whose security it shows is closed.
    page->Destroy();
    Close(*doc);
}
