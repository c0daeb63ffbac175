/*
 * Drives the cloud account client against a fake HTTP service and checks four things after each
 * step: the client's own state, the registry values, the calls recorded by the fake user
 * interface, and the requests that reached the service. A test usually replaces one of the fake's
 * replies or stores a login first, then calls the client. Calls whose first argument is false
 * finish before they return. Asynchronous ones complete only while the test runs idle steps, so
 * those tests wait with RunUntil before they check anything.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "cloud/Common/CQzCookieStore.h"
#include "cloud/Common/CloudAccountStore.h"
#include "cloud/Common/CloudAvatar.h"
#include "CloudServiceFixture.h"
#include "CloudStringIds.h"
#include "FakeIdleHost.h"
#include "cloud/Common/QzHttpExchange.h"

namespace {

// Takes two digits for each byte, so "603d" gives 0x60, 0x3d. The loop needs both digits of a
// pair, so an odd last digit is dropped, and std::stoi throws when a pair does not start with a
// number.
std::vector<uint8_t> Hex(const char* text)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; text[i] && text[i + 1]; i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(text + i, 2), nullptr, 16)));
    return bytes;
}

class CloudAccount : public CloudServiceFixture {
protected:
    CloudAccountStore Store() const { return CloudAccountStore(CloudSettings::Read().cipherKey); }
    // Gives the deciphered text, where CloudValue gives the registry's raw one. A value that
    // cannot be deciphered reads as empty here, so a test that must tell "cleared" from "damaged"
    // looks at CloudValue.
    std::wstring Stored(const wchar_t* name) const
    {
        std::wstring text;
        Store().DecryptDataFromRegistry(name, text);
        return text;
    }
    // The mail address and token are fixed; cases vary only the name and the date. LoginDate is
    // written after SaveAccount so that the date given here is the one that stands.
    void StoreLogin(const std::wstring& name, std::time_t loginDate)
    {
        Store().SaveAccount({L"ada@mail.example", L"TOKEN-1", name});
        SetCloudValue(L"LoginDate", std::to_wstring(static_cast<long long>(loginDate)));
    }
    bool AvatarFileExists() const { return std::filesystem::exists(home.UserData() / "Velox/Zenit/9.0/avatar.dat"); }
    std::wstring Message(int id) { return ui.String(id); }
};

}  // namespace

TEST(CloudCipher, AesCbcWithARandomIV)
{
    // The first block of FIPS SP 800-38A, F.2.5 (CBC-AES256.Encrypt).
    const auto key = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const auto iv = Hex("000102030405060708090a0b0c0d0e0f");
    const auto plain = Hex("6bc1bee22e409f96e93d7e117393172a");
    const std::optional<QzBytes> sealed = CQzCipher(key, iv).Encrypt(plain);
    ASSERT_TRUE(sealed);
    // The 16 bytes of plain text fill a whole block, so padding adds a second one. In CBC the
    // first block does not depend on what follows, which is why its 16 bytes can be compared with
    // the published vector although the padding is not part of it.
    ASSERT_EQ(sealed->size(), 32u);
    EXPECT_EQ(QzBytes(sealed->begin(), sealed->begin() + 16), Hex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));

    // The same text and key give different bytes because a fresh IV is drawn for each call. It
    // travels in front of the cipher text, so deciphering needs nothing but the key.
    const QzBytes first = EncryptWithRandomIV(plain, key);
    const QzBytes second = EncryptWithRandomIV(plain, key);
    EXPECT_NE(first, second);
    EXPECT_EQ(DecryptWithLeadingIV(first, key), plain);
    EXPECT_EQ(DecryptWithLeadingIV(second, key), plain);
    // The sealed bytes hold no check value, so a wrong key shows only in padding that does not
    // fit. By chance about one wrong key in 256 would pass; with the key, IV and text fixed here
    // the outcome is the same on each run.
    QzBytes otherKey = key;
    otherKey[0] ^= 1;
    EXPECT_EQ(CQzCipher(otherKey, iv).Decrypt(*sealed), std::nullopt);
    // Fifteen bytes are too short to hold even the 16-byte IV, and the answer is empty bytes.
    // Twenty bytes, below, are no AES key length; those are 16, 24 and 32.
    EXPECT_EQ(DecryptWithLeadingIV(QzBytes(15, 1), key), QzBytes());
    EXPECT_FALSE(CQzCipher(QzBytes(20, 1)).IsValid());
}

TEST_F(CloudAccount, EncipheredRegistryValues)
{
    const CloudAccountStore store = Store();
    store.EncryptDataToRegistry(L"Mail", L"ad\u00e9@mail.example");
    const std::wstring first = CloudValue(L"Mail");
    store.EncryptDataToRegistry(L"Mail", L"ad\u00e9@mail.example");
    const std::wstring second = CloudValue(L"Mail");
    EXPECT_NE(first, second);
    // IV and three cipher blocks (32 UTF-16 bytes and a block of padding), upper-case hexadecimal.
    EXPECT_EQ(first.size(), 2u * (16 + 48));
    EXPECT_EQ(first.find_first_not_of(L"0123456789ABCDEF"), std::wstring::npos);
    EXPECT_EQ(Stored(L"Mail"), L"ad\u00e9@mail.example");
    store.EncryptDataToRegistry(L"Mail", L"");
    // An empty text is stored as empty rather than enciphered. Other tests rely on this when they
    // read the raw value to see that a mail address or token is gone.
    EXPECT_EQ(CloudValue(L"Mail"), L"");
    EXPECT_EQ(Stored(L"Mail"), L"");
    // A value that does not decipher gives no text rather than garbled text.
    store.EncryptDataToRegistry(L"Name", L"Ada");
    const std::wstring name = CloudValue(L"Name");
    // Takes off one byte, two digits. "Ada" is 6 bytes in UTF-16, padded to 16, and with the IV
    // makes 32 bytes; the 31 left are no longer whole cipher blocks.
    SetCloudValue(L"Name", name.substr(0, name.size() - 2));
    EXPECT_EQ(Stored(L"Name"), L"");
}

TEST_F(CloudAccount, AStoredLoginIsReusedForADay)
{
    const std::time_t now = std::time(nullptr);
    struct Case {
        std::wstring name;
        std::time_t loginDate;
        bool reused;
    };
    // A login counts for 86400 seconds: one 86395 seconds old is reused, one 86405 seconds old is
    // not. The 5 seconds allow for the time between taking "now" and the client reading the clock.
    // A date in the future, a date of zero and a missing name are refused too.
    const Case cases[] = {
        {L"Ada", now - 86400 + 5, true},
        {L"Ada", now - 86400 - 5, false},
        {L"Ada", now + 100, false},
        {L"Ada", 0, false},
        {L"", now, false},
    };
    for (const Case& c : cases) {
        StoreLogin(c.name, c.loginDate);
        // A new client for each case, made after the login is stored, so that no state of the case
        // before can decide the result.
        CVeloxCloudService s(ui);
        EXPECT_EQ(s.TryStoredLogin(L"ada@mail.example", L"TOKEN-1"), c.reused) << c.loginDate - now;
        EXPECT_EQ(s.GetAccountState(), c.reused ? kCloudVerified : kCloudNoAccount);
    }
    StoreLogin(L"Ada", now);
    CVeloxCloudService s(ui);
    // Mail address and token must match to the letter, case included. The two refusals leave the
    // stored login usable, as the third try shows.
    EXPECT_FALSE(s.TryStoredLogin(L"ADA@mail.example", L"TOKEN-1"));
    EXPECT_FALSE(s.TryStoredLogin(L"ada@mail.example", L"token-1"));
    EXPECT_TRUE(s.TryStoredLogin(L"ada@mail.example", L"TOKEN-1"));
    EXPECT_EQ(s.GetName(), L"Ada");
    EXPECT_EQ(ui.buttons.back().name, L"Ada");
    EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(CloudAccount, RestoringAStaleLoginValidatesItsToken)
{
    // Five seconds past the day, so the stored login alone is not enough and the token has to go
    // to the service.
    StoreLogin(L"Ada", std::time(nullptr) - 86400 - 5);
    SetCloudValue(L"AccountType", L"TEAM");
    SetCloudValue(L"WorkflowCount", L"-1");
    Service().RestoreSession();
    // The completion runs in an idle step on this thread, so the test has to keep running them.
    // Both conditions are needed to know that the request has ended and that no idle handler is
    // left.
    ASSERT_TRUE(fake_idle::RunUntil([&] { return fake_idle::Registered() == 0 && !Service().IsBusy(); }));
    const std::vector<ReceivedRequest> requests = ServiceRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/v1/validate");
    EXPECT_EQ(requests[0].Header("Cookie"), "rememberme=TOKEN-1");
    EXPECT_EQ(Service().GetAccountState(), kCloudVerified);
    // The stored account type and count are kept across the validation.
    EXPECT_EQ(Service().GetAccountType(), L"TEAM");
    EXPECT_EQ(Service().GetWorkflowCount(), -1);
    EXPECT_EQ(Stored(L"AccessToken"), L"TOKEN-1");
    // The name is the service's: one changed there since the last log-in replaces the stored one.
    EXPECT_EQ(Service().GetName(), L"Ada Lovelace");
    EXPECT_EQ(Stored(L"Name"), L"Ada Lovelace");
    EXPECT_FALSE(fake_idle::TouchedFromAnotherThread());
}

TEST_F(CloudAccount, RestoringWithoutATokenChecksTheAccount)
{
    // Without a token there is nothing to validate, so the client asks for the account by its mail
    // address. The reply says it is not verified, and that decides the state and the icon.
    Store().SaveAccount({L"ada@mail.example", L"", L"Ada"});
    fake.Reply("GET", "/v1/account/", 200, R"({"status":"200","userInfo":{"verified":false}})");
    Service().RestoreSession();
    ASSERT_TRUE(fake_idle::RunUntil([&] { return fake_idle::Registered() == 0 && !Service().IsBusy(); }));
    EXPECT_EQ(ServiceRequests().at(0).target, "/v1/account/ada@mail.example");
    EXPECT_EQ(Service().GetAccountState(), kCloudUnverified);
    EXPECT_EQ(Service().GetEmail(), L"ada@mail.example");
    ASSERT_FALSE(ui.buttons.empty());
    EXPECT_EQ(ui.buttons.back().name, L"Ada");
    EXPECT_EQ(ui.buttons.back().icon, kCloudIconNewAccount);
    // Restoring a session updates the button but opens no log-in dialog by itself.
    EXPECT_TRUE(ui.logIns.empty());
}

TEST_F(CloudAccount, SignUp)
{
    EXPECT_TRUE(Service().SignUp(false, L"Ada Lovelace", L"ada@mail.example"));
    EXPECT_EQ(Service().GetAccountState(), kCloudUnverified);
    EXPECT_EQ(Stored(L"Mail"), L"ada@mail.example");
    EXPECT_EQ(Stored(L"Name"), L"Ada Lovelace");
    EXPECT_EQ(CloudValue(L"AccessToken"), L"");
    EXPECT_EQ(ui.buttons.back().icon, kCloudIconNewAccount);

    // The HTTP status is 200 and the refusal stands in the body's own status, so success cannot be
    // judged by the HTTP status alone. The body's detail is what the dialog shows.
    fake.Reply("POST", "/v1/users", 200, R"({"status":"409","summary":"USER_DUPLICATE","detail":"The address is taken."})");
    EXPECT_FALSE(Service().SignUp(false, L"Ada", L"ada@mail.example"));
    EXPECT_EQ(Service().GetAccountState(), kCloudNoAccount);
    // The client still holds the address after the refusal, while the registry value is cleared.
    EXPECT_EQ(Service().GetEmail(), L"ada@mail.example");
    EXPECT_EQ(Service().GetLastSummary(), L"USER_DUPLICATE");
    EXPECT_EQ(ui.accountDialogTexts.back(), L"The address is taken.");
    EXPECT_EQ(CloudValue(L"Mail"), L"");

    // With an HTTP status of 409 the user sees the general "unavailable" text instead of the
    // body's summary. The reply after it has HTTP status 200 but neither summary nor detail, and
    // gets the sign-up's own failure text.
    fake.Reply("POST", "/v1/users", 409, R"({"status":"409","summary":"USER_DUPLICATE"})");
    EXPECT_FALSE(Service().SignUp(false, L"Ada", L"ada@mail.example"));
    EXPECT_EQ(ui.accountDialogTexts.back(), Message(CloudStringIds::kServiceUnavailable));
    fake.Reply("POST", "/v1/users", 200, R"({"status":"409"})");
    EXPECT_FALSE(Service().SignUp(false, L"Ada", L"ada@mail.example"));
    EXPECT_EQ(ui.accountDialogTexts.back(), Message(CloudStringIds::kSignUpFailed));
}

TEST_F(CloudAccount, LoginKeepsTheTokenAndThePictureWhenRemembered)
{
    // Must come before the login: it decides whether the token and the picture are stored once the
    // reply arrives.
    Service().SetRememberMe(true);
    EXPECT_TRUE(Service().Authenticate(false, L"ada@mail.example", L"secret", L"", false));
    EXPECT_EQ(Service().GetAccountState(), kCloudVerified);
    EXPECT_EQ(Service().GetToken(), L"TOKEN-1");
    EXPECT_EQ(Service().GetName(), L"Ada Lovelace");
    EXPECT_EQ(Service().GetAccountType(), L"PREMIUM");
    EXPECT_EQ(Service().GetWorkflowCount(), -1);
    EXPECT_EQ(Stored(L"AccessToken"), L"TOKEN-1");
    EXPECT_EQ(CloudValue(L"AccountType"), L"PREMIUM");
    EXPECT_GT(std::stoll(CloudValue(L"LoginDate")), 0);
    ASSERT_TRUE(Service().GetAvatarIcon(false).IsOk());
    EXPECT_EQ(Service().GetAvatarIcon(false).GetWidth(), CloudAvatar::kSmallSide);
    EXPECT_EQ(Service().GetAvatarIcon(true).GetWidth(), CloudAvatar::kLargeSide);
    EXPECT_EQ(ui.buttons.back().icon, kCloudIconAvatar);
    EXPECT_TRUE(AvatarFileExists());
    // The same login within the day needs no request.
    fake.Requests();
    CVeloxCloudService again(ui);
    // The password is empty and the token is the one the login above stored, so this succeeds only
    // by way of the registry.
    EXPECT_TRUE(again.Authenticate(false, L"ada@mail.example", L"", L"TOKEN-1", true));
    EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(CloudAccount, LoginWithoutRememberMeStoresNoTokenAndNoPicture)
{
    // Two cookies arrive and the token is taken from the one named rememberme, without its quotes.
    // The reply has no last name, which leaves "Ada" without a trailing space, and no account
    // type, which reads as "None".
    fake.Reply("POST", "/v1/login", 200,
               R"({"status":"200","summary":"AUTHORIZED","firstName":"Ada","verified":false,"avatar":")" + fake.ApiUrl() + R"(/avatar.png"})",
               {{"Set-Cookie", "rememberme=\"TOKEN-2\"; Path=/"}, {"Set-Cookie", "PLAY_SESSION=\"p\"; Path=/"}});
    EXPECT_TRUE(Service().Authenticate(false, L"ada@mail.example", L"secret", L"", false));
    EXPECT_EQ(Service().GetToken(), L"TOKEN-2");
    EXPECT_EQ(Service().GetName(), L"Ada");
    EXPECT_EQ(Service().GetAccountState(), kCloudUnverified);
    EXPECT_EQ(Service().GetAccountType(), L"None");
    EXPECT_EQ(CloudValue(L"AccessToken"), L"");
    // The picture is still fetched and shown for this session; only the file on disk is left out.
    EXPECT_TRUE(Service().GetAvatarIcon(false).IsOk());
    EXPECT_FALSE(AvatarFileExists());
}

TEST_F(CloudAccount, RefusedAndFailedLogins)
{
    struct Case {
        int status;
        std::string body;
        std::wstring shown;
    };
    // The body's detail is shown for HTTP status 200 and also for 401; without a detail the
    // general login text is used. For 503 the body is ignored, even though it has a detail.
    const Case cases[] = {
        {200, R"({"status":"401","summary":"UNAUTHORIZED","detail":"Wrong password."})", L"Wrong password."},
        {200, R"({"status":"401"})", Message(CloudStringIds::kLoginFailed)},
        {401, R"({"status":"401","summary":"UNAUTHORIZED","detail":"Locked."})", L"Locked."},
        {503, R"({"detail":"not read"})", Message(CloudStringIds::kServiceUnavailable)},
    };
    for (const Case& c : cases) {
        fake.Reply("POST", "/v1/login", c.status, c.body);
        // Starts each case as signed in, so that finding no account afterwards is the work of the
        // refusal and not a leftover.
        Service().SetAccountState(kCloudVerified);
        EXPECT_FALSE(Service().Authenticate(false, L"ada@mail.example", L"secret", L"", false)) << c.body;
        ASSERT_FALSE(ui.accountDialogTexts.empty());
        EXPECT_EQ(ui.accountDialogTexts.back(), c.shown) << c.body;
        // Nobody is signed in after a refusal.
        EXPECT_EQ(Service().GetAccountState(), kCloudNoAccount) << c.body;
        EXPECT_EQ(Service().GetEmail(), L"");
    }
    EXPECT_TRUE(ui.errorDialogs.empty());
}

TEST_F(CloudAccount, ValidateAccountAndResend)
{
    fake.Reply("GET", "/v1/validate", 200, R"({"status":"403","summary":"TOKEN_EXPIRED"})");
    // A token instead of a password leads to validation. Its refusal appears in an error dialog,
    // whereas a refused password login is shown in the account dialog. The reply has no detail, so
    // the summary is the text.
    EXPECT_FALSE(Service().Authenticate(false, L"ada@mail.example", L"", L"OLD", false));
    ASSERT_EQ(ui.errorDialogs.size(), 1u);
    EXPECT_EQ(ui.errorDialogs[0].text, L"TOKEN_EXPIRED");
    EXPECT_EQ(Service().GetAccountState(), kCloudNoAccount);

    EXPECT_TRUE(Service().SendRequest(false, kCloudAccount, L"", L"ada@mail.example", L"Ada", nullptr, nullptr, L"ada@mail.example"));
    ASSERT_EQ(ui.logIns.size(), 1u);
    EXPECT_EQ(ui.logIns[0].start, kCloudStartWithLogin);

    // Gives the client an unverified account, for which the confirmation mail is then sent again.
    Service().SignUp(false, L"Ada", L"ada@mail.example");
    EXPECT_TRUE(Service().ResendConfirmation(false));
    EXPECT_EQ(Service().GetLastMessage(), L"mail sent");
    fake.Reply("GET", "/app/resend_confirmation", 200, R"({"status":"500","summary":"MAIL_DOWN","detail":"Try later."})");
    EXPECT_FALSE(Service().ResendConfirmation(false));
    EXPECT_EQ(Service().GetLastSummary(), L"MAIL_DOWN");
    EXPECT_EQ(Service().GetLastDetail(), L"Try later.");
    fake.Reply("GET", "/app/resend_confirmation", 500, "{}");
    EXPECT_FALSE(Service().ResendConfirmation(false));
    // Still the one dialog from the validation at the top: a failed resend is reported by the
    // return value, with the summary and detail kept for the caller.
    EXPECT_EQ(ui.errorDialogs.size(), 1u);
}

TEST_F(CloudAccount, LogOutClearsTheAccountAndOptionallyPictureAndCookies)
{
    Service().SetRememberMe(true);
    Service().Authenticate(false, L"ada@mail.example", L"secret", L"", false);
    ASSERT_TRUE(AvatarFileExists());
    // With both arguments false only the account goes. The picture file and the cookies stay until
    // the second call passes true for both.
    Service().LogOut(false, false);
    EXPECT_EQ(Service().GetAccountState(), kCloudNoAccount);
    EXPECT_EQ(CloudValue(L"Mail"), L"");
    EXPECT_EQ(CloudValue(L"AccountType"), L"None");
    // Differs from the -1 that a signed-in account has in these tests, so the two can be told
    // apart in the registry.
    EXPECT_EQ(CloudValue(L"WorkflowCount"), L"-2");
    EXPECT_EQ(CloudValue(L"LoginDate"), L"");
    EXPECT_EQ(ui.buttons.back().name, L"Velox Cloud");
    EXPECT_TRUE(AvatarFileExists());
    // The cookie store belongs to the process and not to the client, so the token cookie outlives
    // this log-out.
    EXPECT_EQ(CQzCookieStore::Process().GetValue(fake.ApiUrl() + "/v1/validate", "rememberme"), "TOKEN-1");
    Service().LogOut(true, true);
    EXPECT_FALSE(AvatarFileExists());
    EXPECT_EQ(CQzCookieStore::Process().GetCookieHeader(fake.ApiUrl() + "/v1/validate"), "");
}

TEST_F(CloudAccount, ActivationDialogResults)
{
    struct Case {
        int result;
        bool resent;
        bool loggedIn;
        std::wstring message;
        bool passwordMode;
    };
    // For kCloudDialogOk the resent flag picks the message. A failed resend opens the log-in
    // dialog in password mode; kCloudActivateContinue succeeds without opening it. The result 2 is
    // the only one here for which the method returns false.
    const Case cases[] = {
        {kCloudDialogOk, false, true, Message(CloudStringIds::kEnterPassword), false},
        {kCloudDialogOk, true, true, Message(CloudStringIds::kConfirmationSent), false},
        {kCloudActivateResendFailed, false, true, Message(CloudStringIds::kConfirmationNotSent), true},
        {kCloudActivateContinue, false, false, L"", false},
        {2, false, false, L"", false},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the count below is that of this case alone.
        ui.logIns.clear();
        ui.activateResult = c.result;
        ui.activateResent = c.resent;
        EXPECT_EQ(Service().ShowActivateAccountDialog(true), c.result != 2) << c.result;
        ASSERT_EQ(ui.logIns.size(), c.loggedIn ? 1u : 0u) << c.result;
        if (!c.loggedIn) continue;
        EXPECT_EQ(ui.logIns[0].message, c.message);
        EXPECT_EQ(ui.logIns[0].passwordMode, c.passwordMode);
    }
}

TEST_F(CloudAccount, AsynchronousCompletionsRunOnTheUserInterfaceThreadOnce)
{
    // An asynchronous call returns false because its outcome is not known yet; success shows later
    // in the account state.
    EXPECT_FALSE(Service().Authenticate(true, L"ada@mail.example", L"secret", L"", false));
    ASSERT_TRUE(fake_idle::RunUntil([&] { return Service().GetAccountState() == kCloudVerified; }));
    ASSERT_TRUE(fake_idle::RunUntil([&] { return fake_idle::Registered() == 0; }));
    for (std::thread::id thread : ui.uiCallThreads) EXPECT_EQ(thread, std::this_thread::get_id());

    // A failed validation shows the error once; a failed asynchronous login shows nothing.
    SetCloudValue(L"Domain", L"http://127.0.0.1:" + std::to_wstring(ClosedLoopbackPort()));
    CVeloxCloudService unreachable(ui);
    unreachable.Authenticate(true, L"ada@mail.example", L"", L"TOKEN-1", false);
    unreachable.Authenticate(true, L"ada@mail.example", L"secret", L"", false);
    // Waiting for the error alone could end before the login has failed as well. With no idle
    // handler left, both completions have run, and the extra step after it would bring out a
    // second delivery.
    ASSERT_TRUE(fake_idle::RunUntil([&] { return !ui.errorDialogs.empty() && fake_idle::Registered() == 0; }));
    fake_idle::RunOnce();
    ASSERT_EQ(ui.errorDialogs.size(), 1u);
    EXPECT_EQ(ui.errorDialogs[0].text, Message(CloudStringIds::kServiceUnavailable));
    EXPECT_EQ(ui.errorDialogs[0].thread, std::this_thread::get_id());
    EXPECT_TRUE(ui.accountDialogTexts.empty());
    EXPECT_FALSE(fake_idle::TouchedFromAnotherThread());
}

TEST_F(CloudAccount, OverHttpsOnlyAVerifiedServiceIsTalkedTo)
{
    SetCloudValue(L"Domain", Wide(fake.TlsUrl()));
    // The fake's certificate comes from an authority of its own, which the system does not know.
    // The exchange ends before any request is sent, so the password does not reach the service.
    EXPECT_FALSE(Service().Authenticate(false, L"ada@mail.example", L"secret", L"", false));
    EXPECT_EQ(ui.accountDialogTexts.back(), Message(CloudStringIds::kServiceUnavailable));
    EXPECT_TRUE(ServiceRequests().empty());
    // The same client succeeds now, so the authorities are looked up again for a later exchange
    // and not fixed when the client is made.
    QzSetHttpTrustedCertificates(fake.CertificateAuthority());
    EXPECT_TRUE(Service().Authenticate(false, L"ada@mail.example", L"secret", L"", false));
    EXPECT_EQ(Service().GetToken(), L"TOKEN-1");
    EXPECT_EQ(ServiceRequests().size(), 1u);
}

TEST_F(CloudAccount, AStalledServiceFailsWithinTheTimeOuts)
{
    fake.Stall("POST", "/v1/login");
    // The login below blocks this thread until a time-out ends it, so all three are made short.
    Service().SetRequestTimeouts(150, 150, 150);
    EXPECT_FALSE(Service().Authenticate(false, L"ada@mail.example", L"secret", L"", false));
    ASSERT_EQ(ui.accountDialogTexts.size(), 1u);
    EXPECT_EQ(ui.accountDialogTexts[0], Message(CloudStringIds::kServiceUnavailable));
    EXPECT_FALSE(Service().IsBusy());
}

// Unloading while requests wait on a silent service ends them, joins their threads and drops
// their completions: nothing runs afterwards and nothing is left behind.
TEST_F(CloudAccount, ShuttingDownWhileRequestsRunIsClean)
{
    fake.Stall("GET", "/v1/validate");
    fake.Stall("POST", "/v1/login");
    Service().Authenticate(true, L"ada@mail.example", L"", L"TOKEN-1", false);
    Service().Authenticate(true, L"ada@mail.example", L"secret", L"", false);
    // Each call hands over only the new arrivals, so they are added up. Once both are in, both
    // requests are waiting for a reply; shutting down earlier might catch them before they had
    // started.
    for (size_t arrived = 0; arrived < 2;) arrived += fake.Requests().size();
    // One idle handler serves both requests.
    EXPECT_EQ(fake_idle::Registered(), 1);
    Service().Shutdown();
    EXPECT_EQ(fake_idle::Registered(), 0);
    service.reset();
    // A completion left behind would run in this step, after the client is gone, and show up in
    // the lists checked below.
    fake_idle::RunOnce();
    EXPECT_TRUE(ui.errorDialogs.empty());
    EXPECT_TRUE(ui.buttons.empty());
}
