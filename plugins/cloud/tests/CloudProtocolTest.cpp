/*
 * Checks what the cloud client puts on the wire and what it makes of the answers. The encoding and
 * reply tests call plain functions on literal strings, while the address, header and wire tests
 * run a real service object whose "Domain" setting points at the fake. Those tests ask the service
 * for an address or a header block, or let it send and then read back what the fake received.
 * Settings are read from the registry on request, so a test writes a value first and reads or
 * builds what depends on it afterwards.
 */
#include <gtest/gtest.h>

#include "cloud/Common/CloudForm.h"
#include "cloud/Common/CloudReply.h"
#include "CloudServiceFixture.h"
#include "cloud/Common/CloudSettings.h"
#include "ScratchRegistry.h"

namespace {

// Runs the two steps a reply goes through, parsing and then the check for its kind. The length is
// passed along with the pointer, so the empty reply in the table below reaches the parser as zero
// bytes and has to come out as refused.
bool Accepts(const std::string& reply, CloudRequestKind kind)
{
    return CheckReplyStatus(CJsonDocument(reply.data(), reply.size()), kind);
}

// Names the suite for the tests that need the fake service, the scratch registry and the core; the
// plain function tests use TEST and start none of these.
class CloudProtocol : public CloudServiceFixture {};

}  // namespace

// Encoding works on the UTF-8 bytes of the text, so the one character U+00E9 gives the two escapes
// %C3%A9. Letters, digits and the dot pass through, but "-", "_" and "~" are escaped although
// general URL rules would let them stand. An empty value becomes the word NULL instead of nothing
// after the equals sign.
TEST(CloudForm, ValuesAreEncodedAndEmptyOnesSentAsNull)
{
    struct Case {
        std::wstring value;
        std::wstring encoded;
    };
    const Case cases[] = {
        {L"a+b@mail.example", L"a%2Bb%40mail.example"},
        {L"", L"NULL"},
        {L"http://localhost", L"http%3A%2F%2Flocalhost"},
        {L"Ab9.-_ ~", L"Ab9.%2D%5F%20%7E"},
        {L"\u00e9", L"%C3%A9"},
    };
    for (const Case& c : cases) EXPECT_EQ(UrlEncode(c.value), c.encoded) << c.encoded;
    // The string grows from call to call, and the "&" goes in front of the second and third pair
    // but not the first. The last call passes false to switch encoding off, which is why "a b"
    // keeps its space.
    std::wstring form;
    AppendQueryParam(L"username", L"a@b.cd", form);
    AppendQueryParam(L"password", L"", form);
    AppendQueryParam(L"raw", L"a b", form, false);
    EXPECT_EQ(form, L"username=a%40b.cd&password=NULL&raw=a b");
}

// Acceptance depends on the kind of request as well as on the reply: the same AUTHORIZED text
// passes for a log-in and is refused for a result page.
TEST(CloudReplies, StatusChecksByKind)
{
    struct Case {
        std::string reply;
        CloudRequestKind kind;
        bool accepted;
    };
    // For a log-in the status must be a string, so 200 without quotes fails; "299" still passes
    // and "300" does not. The summary is compared with its case, and a blank before the opening
    // brace spoils the reply. An account needs "verified" inside userInfo, not beside it. A user
    // status goes by a numeric docsRemaining even under status "500", and a file conversion by an
    // actorSecret that is not empty, with no status at all.
    const Case cases[] = {
        {R"({"status":"200","summary":"AUTHORIZED"})", kCloudLogin, true},
        {R"({"status":"299","summary":"AUTHORIZED"})", kCloudValidate, true},
        {R"({"status":200,"summary":"AUTHORIZED"})", kCloudLogin, false},
        {R"({"status":"200","summary":"authorized"})", kCloudLogin, false},
        {R"({"status":"300","summary":"AUTHORIZED"})", kCloudLogin, false},
        {R"( {"status":"200","summary":"AUTHORIZED"})", kCloudLogin, false},
        {R"({"status":"201","summary":"ACCOUNT_CREATED"})", kCloudSignUp, true},
        {R"({"status":"200","summary":"USER_CREATION_INPROGRESS"})", kCloudSignUp, true},
        {R"({"status":"409","summary":"ACCOUNT_CREATED"})", kCloudSignUp, false},
        {R"({"status":"200","userInfo":{"verified":true}})", kCloudAccount, true},
        {R"({"status":"200","userInfo":{"verified":false}})", kCloudAccount, false},
        {R"({"status":"200","verified":true})", kCloudAccount, false},
        {R"({"status":"500","docsRemaining":2})", kCloudUserStatus, true},
        {R"({"status":"200","docsRemaining":"2"})", kCloudUserStatus, false},
        {R"({"actorSecret":"x"})", kCloudFileConvert, true},
        {R"({"actorSecret":""})", kCloudFileConvert, false},
        {R"({"status":"200","summary":"USER_VERIFICATION_RESENT"})", kCloudResendConfirmation, true},
        {R"({"status":"200","summary":"AUTHORIZED"})", kCloudResultPage, false},
        {"", kCloudLogin, false},
    };
    // The reply and the kind go into the failure text because the rows have no names of their own.
    for (const Case& c : cases) EXPECT_EQ(Accepts(c.reply, c.kind), c.accepted) << c.reply << " " << c.kind;
}

// The same reply gives a different name by kind: a log-in reads the outer fields, a validation
// those inside userInfo. There the last name is missing, and "U" must come out without a trailing
// blank. A sign-up reply yields no name.
TEST(CloudReplies, FullNames)
{
    const std::string login = R"({"firstName":"Ada","lastName":"Lovelace","userInfo":{"firstName":"U"}})";
    const CJsonDocument reply(login.data(), login.size());
    EXPECT_EQ(GetFullNameFromReply(kCloudLogin, reply), L"Ada Lovelace");
    EXPECT_EQ(GetFullNameFromReply(kCloudValidate, reply), L"U");
    EXPECT_EQ(GetFullNameFromReply(kCloudSignUp, reply), L"");
}

TEST_F(CloudProtocol, AddressesOfEveryKind)
{
    CVeloxCloudService& s = Service();
    const std::wstring base = ApiUrl();
    // The query key is read through the settings so that the expected addresses follow whatever
    // key is in force; the length check makes sure they are not compared with an empty one.
    const std::wstring key = CloudSettings::Read().queryApiKey;
    EXPECT_EQ(key.size(), 40u);
    struct Case {
        CloudRequestKind kind;
        std::wstring suffix;
        std::wstring address;
    };
    // An account address is escaped as one path segment: "/", "?" and "#" would end the segment
    // and are escaped, while "+" and "@" stay as they are. The upload and the result page give the
    // bare base address here, the latter because no workflow is set yet. A kind outside the
    // enumeration falls back to the production address, not to the "Domain" set for the test.
    const Case cases[] = {
        {kCloudSignUp, L"", base + L"/v1/users"},
        {kCloudLogin, L"", base + L"/v1/login"},
        {kCloudValidate, L"", base + L"/v1/validate"},
        {kCloudProductionSite, L"", CloudSettings::kProductionAddress},
        {kCloudAccount, L"a+b@mail.example", base + L"/v1/account/a+b@mail.example"},
        {kCloudAccount, L"a/b?c#d@e", base + L"/v1/account/a%2Fb%3Fc%23d@e"},
        {kCloudUserStatus, L"", base + L"/v1/user/status?api_key=" + key},
        {kCloudUpload, L"", base},
        {kCloudFileConvert, L"", base + L"/v1/file/convert?api_key=" + key},
        {kCloudResultPage, L"42", base},
        {kCloudAccountPage, L"", base + L"/app/account"},
        {kCloudUpgradePage, L"", base + L"/app/upgrade"},
        {kCloudResetPasswordPage, L"", base + L"/app/resetpwd"},
        {kCloudResendConfirmation, L"", base + L"/app/resend_confirmation"},
        {kCloudLearnMorePage, L"", base + L"/app/learnmore"},
        {kCloudListPage, L"", base + L"/app/list"},
        {kCloudFaqPage, L"", base + L"/app/faq"},
        {static_cast<CloudRequestKind>(99), L"", CloudSettings::kProductionAddress},
    };
    for (const Case& c : cases) EXPECT_EQ(s.GetRequestURL(c.kind, c.suffix), c.address) << c.kind;

    // The page for a result is chosen by the workflow held in the service, not by an argument, so
    // it has to be set before the address is asked for. Both conversions share one page, and
    // saving to the cloud has none, which leaves the base address.
    const std::pair<CloudWorkflowKind, std::wstring> pages[] = {
        {kCloudPdfToWord, L"/get-file/42"}, {kCloudPdfToPowerPoint, L"/get-file/42"}, {kCloudRequestSignature, L"/app/sign/42"},
        {kCloudCollaborate, L"/app/collab/42"}, {kCloudShare, L"/app/share/42"}, {kCloudSaveToCloud, L""}};
    for (const auto& [workflow, page] : pages) {
        s.SetCurrentWorkflow(workflow);
        EXPECT_EQ(s.GetRequestURL(kCloudResultPage, L"42"), base + page) << workflow;
    }
}

// The query differs by workflow: a conversion sends the secret as "secret" along with the target
// type, a share sends it as "s" with referrer and install source.
TEST_F(CloudProtocol, ResultAndWebPageAddresses)
{
    CVeloxCloudService& s = Service();
    s.SetCurrentWorkflow(kCloudPdfToWord);
    EXPECT_EQ(s.BuildResultURL(L"7", L"x y", L"docx", L"en"),
              ApiUrl() + L"/get-file/7?secret=x%20y&conversion_type=docx&locale=en");
    s.SetCurrentWorkflow(kCloudShare);
    EXPECT_EQ(s.BuildResultURL(L"42", L"x", L"", L"en"),
              ApiUrl() + L"/app/share/42?s=x&referrer=zenit&locale=en&installsource=NULL");
    // BuildResultURL is handed its locale, but BuildWebURL takes it from the core's language and
    // lowers its case, so DEU becomes deu. Nobody has logged in, hence the NULL for idtoken.
    core.SetLanguage("DEU");
    EXPECT_EQ(s.BuildWebURL(kCloudAccountPage, L"a@b.cd"),
              ApiUrl() + L"/app/account?username=a%40b.cd&referrer=zenit&locale=deu&installsource=NULL&idtoken=NULL");
}

// The block carries the API key, so it is built for addresses of the service and comes back empty
// for others, whatever request kind is named.
TEST_F(CloudProtocol, TheHeaderBlockGoesToTheServiceOnly)
{
    CVeloxCloudService& s = Service();
    const std::wstring block = s.BuildRequestHeaders(ApiUrl() + L"/v1/login", kCloudLogin, L"");
    EXPECT_TRUE(block.starts_with(L"api_key: " + CloudSettings::Read().headerApiKey + L"\r\nproduct_version: 9.0.0.0\r\n"
                                  L"Install_source: NULL\r\ncomputerid: "))
        << std::string(block.begin(), block.end());
    // The label with its colon and blank is 12 characters long, so this asks for at least one
    // character after it without fixing the value.
    EXPECT_GT(block.size(), block.rfind(L"computerid: ") + 12);
    EXPECT_EQ(s.BuildRequestHeaders(Wide(fake.StorageUrl()) + L"/upload", kCloudUpload, L""), L"");
    EXPECT_EQ(s.BuildRequestHeaders(ApiUrl() + L"9/v1/login", kCloudLogin, L""), L"");
    EXPECT_EQ(s.BuildRequestHeaders(L"http://evil.example/?" + ApiUrl(), kCloudLogin, L""), L"");
    ScratchRegistry::SetMachineString(L"SOFTWARE\\Velox\\Zenit\\9.0\\Settings", L"installsource", L"partner");
    // A new service is built after the value is written, so the test holds whether the install
    // source is read at construction or at the call.
    CVeloxCloudService fresh(ui);
    EXPECT_NE(fresh.BuildRequestHeaders(ApiUrl(), kCloudLogin, L"").find(L"Install_source: partner\r\n"), std::wstring::npos);
}

// With false as the first argument the calls are finished when they return, so the five requests
// stand in the order of the calls.
TEST_F(CloudProtocol, EveryRequestOnTheWire)
{
    CVeloxCloudService& s = Service();
    core.SetLanguage("FRA");
    s.SignUp(false, L"Ada Lovelace", L"a+b@mail.example");
    s.Authenticate(false, L"a+b@mail.example", L"", L"", false);
    // A token turns the log-in into a validation: a GET with the token in a cookie, where the call
    // before it posted a form.
    s.Authenticate(false, L"a+b@mail.example", L"pw", L"TOKEN-9", false);
    s.SendRequest(false, kCloudAccount, L"", nullptr, nullptr, nullptr, nullptr, L"a+b@mail.example");
    // No address is passed here; the one in the expected query comes from what the service kept
    // from the earlier calls.
    s.ResendConfirmation(false);
    const std::vector<ReceivedRequest> r = ServiceRequests();
    // Stops the test on a wrong count, as the lines below index the list directly.
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].method + " " + r[0].target, "POST /v1/users");
    EXPECT_EQ(r[0].body, "username=a%2Bb%40mail.example&name=Ada%20Lovelace");
    EXPECT_EQ(r[1].method + " " + r[1].target, "POST /v1/login");
    EXPECT_EQ(r[1].body, "username=a%2Bb%40mail.example&password=NULL");
    EXPECT_EQ(r[1].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(r[2].method + " " + r[2].target, "GET /v1/validate");
    EXPECT_EQ(r[2].Header("Cookie"), "rememberme=TOKEN-9");
    EXPECT_EQ(r[3].method + " " + r[3].target, "GET /v1/account/a+b@mail.example");
    EXPECT_EQ(r[4].method, "GET");
    EXPECT_EQ(r[4].target, "/app/resend_confirmation?username=a%2Bb%40mail.example&referrer=Zenit&locale=fra&installsource=NULL");
    const std::wstring apiKey = CloudSettings::Read().headerApiKey;
    for (const ReceivedRequest& request : r) {
        EXPECT_EQ(request.Header("api_key"), std::string(apiKey.begin(), apiKey.end()));
        EXPECT_EQ(request.Header("product_version"), "9.0.0.0");
        EXPECT_EQ(request.Header("Install_source"), "NULL");
        EXPECT_FALSE(request.Header("computerid").empty());
    }
}

// An explicit "Domain" wins over everything, even with developer mode on. An empty one counts as
// not set, and then DeveloperMode chooses between the two built-in addresses.
TEST_F(CloudProtocol, TheBaseAddressComesFromTheRegistry)
{
    SetCloudValue(L"Domain", L"");
    EXPECT_EQ(CloudSettings::Read().baseAddress, CloudSettings::kProductionAddress);
    SetCloudValue(L"DeveloperMode", L"TRUE");
    EXPECT_EQ(CloudSettings::Read().baseAddress, CloudSettings::kDeveloperAddress);
    SetCloudValue(L"Domain", L"http://127.0.0.1:1");
    EXPECT_EQ(CloudSettings::Read().baseAddress, L"http://127.0.0.1:1");
}

// A malformed key falls back to its built-in default on its own, without touching the others:
// "short" is dropped while the header key written beside it is taken.
TEST_F(CloudProtocol, KeysAreSettingsWithBuiltInDefaults)
{
    const CloudSettings defaults = CloudSettings::Read();
    EXPECT_EQ(defaults.headerApiKey.size(), 32u);
    EXPECT_EQ(defaults.cipherKey.size(), 32u);
    SetCloudValue(L"HeaderApiKey", L"0123456789abcdef0123456789abcdef");
    SetCloudValue(L"QueryApiKey", L"short");
    // The cipher key is written as hexadecimal digits, two for a byte, so 64 times "A" gives 32
    // bytes of 0xAA.
    SetCloudValue(L"TokenCipherKey", std::wstring(64, L'A'));
    const CloudSettings changed = CloudSettings::Read();
    EXPECT_EQ(changed.headerApiKey, L"0123456789abcdef0123456789abcdef");
    EXPECT_EQ(changed.queryApiKey, defaults.queryApiKey);
    EXPECT_EQ(changed.cipherKey, QzBytes(32, 0xAA));
    // Same digits in upper case: the header key is refused and the default returns, although the
    // cipher key above was accepted in upper case.
    SetCloudValue(L"HeaderApiKey", L"0123456789ABCDEF0123456789ABCDEF");
    EXPECT_EQ(CloudSettings::Read().headerApiKey, defaults.headerApiKey);
}
