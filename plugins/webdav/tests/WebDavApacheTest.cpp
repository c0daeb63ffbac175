// The WebDAV client against Apache mod_dav: a /dav folder with locking, a /plain folder without
// DAV and an /auth folder under Basic authentication, on a server of this test program's own.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ApacheDavServer.h"
#include "webdav/CWebDav.h"
#include "webdav/DavCapabilities.h"
#include "webdav/DavSignIn.h"
#include "DavTestFile.h"
#include "LibraryCore.h"
#include "RaisedError.h"
#include "webdav/WebDavErrors.h"

using namespace std::chrono_literals;

namespace {

std::unique_ptr<LibraryCore> gCore;
std::unique_ptr<ApacheDavServer> gApache;

// Shares one core and one server among the tests of this program. They are built in SetUp and
// released in the reverse order in TearDown, so the core outlives the server.
class ApacheEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        gCore = std::make_unique<LibraryCore>();
        gApache = std::make_unique<ApacheDavServer>();
        // A fatal failure here ends SetUp, and GoogleTest then runs none of the tests, which would
        // otherwise use a server that is not there.
        ASSERT_TRUE(gApache->Start()) << gApache->Error();
        DavHttpRequest::SetTimeouts({5000ms, 10000ms});
    }
    void TearDown() override
    {
        gApache.reset();
        gCore.reset();
    }
};
// The variable exists for its initializer, which registers the environment before main runs the
// tests. GoogleTest takes ownership of the object and deletes it, so nothing here may.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ApacheEnvironment);

// A client of the resource at the path, bound with or without asking its folder.
std::unique_ptr<CWebDav> ClientOf(const std::string& path, bool withOptions = false)
{
    DavPathName name;
    name.urlSrc.SetAnsiPath(gApache->Url(path).c_str());
    auto client = std::make_unique<CWebDav>();
    client->Init(name, withOptions);
    return client;
}

}  // namespace

// Two clients play two users of one document. The second is refused while the first holds the lock
// and succeeds after the release, which proves that UnLock reached the server.
TEST(WebDavApache, ALockedDocumentIsRefreshedUploadedUnderItsTokenAndReleased)
{
    ASSERT_TRUE(gApache->WriteFile("/dav/locked.pdf", "%PDF-1.4 first"));
    auto mine = ClientOf("/dav/locked.pdf");
    std::optional<std::wstring> token, owner;
    ASSERT_EQ(mine->Lock(token, owner), CWebDav::kLockHeld);
    ASSERT_TRUE(token);
    // Apache writes the token between line breaks; what the client hands out is the URI alone.
    EXPECT_EQ(token->rfind(L"opaquelocktoken:", 0), 0u) << std::string(token->begin(), token->end());
    EXPECT_EQ(token->find_first_of(L" \r\n\t"), std::wstring::npos);

    // Another client is told the document is locked and gets no token of it.
    auto other = ClientOf("/dav/locked.pdf");
    std::optional<std::wstring> otherToken, otherOwner;
    EXPECT_EQ(other->Lock(otherToken, otherOwner), 423);
    EXPECT_FALSE(otherToken);
    DavTestFile theirs("%PDF-1.4 theirs");
    // An upload without a token on a locked document is refused by the server, and the client
    // raises that as a client error.
    const RaisedError refused = RaisedBy([&] { other->Put(theirs.Descriptor(), nullptr); });
    EXPECT_EQ(refused.code, WebDavClientErrorCode.load());

    EXPECT_EQ(mine->RefreshLock(*token), CWebDav::kLockHeld);
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // 15 characters, the zero and 0xff make 17.
    const std::string edited("%PDF-1.4 edited\0\xff", 17);
    DavTestFile file(edited);
    mine->Put(file.Descriptor(), &*token);
    EXPECT_EQ(gApache->ReadFile("/dav/locked.pdf"), edited);
    mine->UnLock(*token);

    EXPECT_EQ(other->Lock(otherToken, otherOwner), CWebDav::kLockHeld);
    ASSERT_TRUE(otherToken);
    other->UnLock(*otherToken);
}

TEST(WebDavApache, AFolderWithoutDavIsNotCompliantAndTheDavFolderOffersEverything)
{
    ASSERT_TRUE(gApache->WriteFile("/plain/plain.pdf", "%PDF-1.4 plain"));
    ASSERT_TRUE(gApache->WriteFile("/dav/offers.pdf", "%PDF-1.4 dav"));
    struct Case {
        std::string path;
        ASInt32 state;
        ASInt32 capabilities;
    };
    // The two folders are the ends of the capability scale: no DAV at all gives no bits, and
    // mod_dav with locking gives all of them with no reason for read-only.
    for (const Case& c : {Case{"/plain/plain.pdf", kDavStateNotCompliant, 0}, Case{"/dav/offers.pdf", kDavStateNone, kDavCapAll}}) {
        auto client = ClientOf(c.path, true);
        ASInt32 capabilities = 0;
        EXPECT_EQ(DavCheckCapabilities(*client, capabilities), c.state) << c.path;
        EXPECT_EQ(capabilities, c.capabilities) << c.path;
    }
}

TEST(WebDavApache, ADocumentRoundTripsAndAMissingOneIsCreatedEmpty)
{
    // Zero and high bytes show that nothing on the way treats the document as text; the length of
    // 17 keeps the part after the zero.
    const std::string pdf("%PDF-1.4\0\x01\x02\xfe\xff end", 17);
    ASSERT_TRUE(gApache->WriteFile("/dav/round.pdf", pdf));
    auto client = ClientOf("/dav/round.pdf");
    EXPECT_TRUE(client->Exists());
    EXPECT_EQ(client->ContentLength(), pdf.size());
    DavTestFile copy;
    // A size of 0 means that the caller does not know it, so the client finds it out by itself.
    client->Get(copy.Descriptor(), 0);
    EXPECT_EQ(copy.Bytes(), pdf);

    auto missing = ClientOf("/dav/new.pdf");
    EXPECT_FALSE(missing->Exists());
    missing->Create();
    // A new client asks the server afresh; the one that created the document still holds its
    // earlier answer that it is missing.
    EXPECT_TRUE(ClientOf("/dav/new.pdf")->Exists());
    EXPECT_EQ(gApache->ReadFile("/dav/new.pdf"), "");

    auto gone = ClientOf("/dav/never.pdf");
    DavTestFile nothing;
    const RaisedError raised = RaisedBy([&] { gone->Get(nothing.Descriptor(), 10); });
    EXPECT_EQ(raised.code, WebDavClientErrorCode.load());
}

TEST(WebDavApache, ASignInIsAskedForOnceKeptForItsRealmAndSentAgainWithAnUpload)
{
    ASSERT_TRUE(gApache->AddUser("reader", "right horse"));
    ASSERT_TRUE(gApache->WriteFile("/auth/signed.pdf", "%PDF-1.4 signed"));
    struct Asked {
        DavSignIn::Challenge challenge;
        std::string user;
        bool rejected;
    };
    std::vector<Asked> asked;
    // The answers are given in order, one for each question: first a wrong password, then the
    // right one.
    std::vector<DavSignIn::Credentials> answers{{"reader", "wrong"}, {"reader", "right horse"}};
    DavSignIn::ForgetAll();
    DavSignIn::SetPrompt([&](const DavSignIn::Challenge& challenge, const std::string& user,
                             bool rejected) -> std::optional<DavSignIn::Credentials> {
        asked.push_back({challenge, user, rejected});
        // A question beyond the prepared answers is cancelled, so it shows up as a wrong count
        // below instead of an index out of range.
        if (asked.size() > answers.size()) return std::nullopt;
        return answers[asked.size() - 1];
    });

    // Binding with options already sends a request to the protected folder, so the whole sign-in
    // happens inside this call and both questions are recorded when it returns.
    auto client = ClientOf("/auth/signed.pdf", true);
    ASSERT_EQ(asked.size(), 2u) << "a refused password is asked for again";
    // The address of the empty path is the scheme, host and port, the same form that a challenge
    // uses to name its server.
    EXPECT_EQ(asked[0].challenge.server, gApache->Url(""));
    EXPECT_EQ(asked[0].challenge.realm, ApacheDavServer::kAuthRealm);
    EXPECT_FALSE(asked[0].rejected);
    EXPECT_TRUE(asked[1].rejected);
    // The name that was refused is handed back to the prompt, which can offer it again.
    EXPECT_EQ(asked[1].user, "reader");
    EXPECT_TRUE(client->IsDavCompliant());

    DavTestFile copy;
    client->Get(copy.Descriptor(), 0);
    EXPECT_EQ(copy.Bytes(), "%PDF-1.4 signed");
    DavTestFile edited("%PDF-1.4 edited under a password");
    // A fresh client has no sign-in of its own, so this upload gets through only with the
    // credentials kept for the server and realm.
    ClientOf("/auth/signed.pdf")->Put(edited.Descriptor(), nullptr);
    EXPECT_EQ(gApache->ReadFile("/auth/signed.pdf"), "%PDF-1.4 edited under a password");
    EXPECT_EQ(asked.size(), 2u) << "the name and password stay known for the server and realm";
    // The prompt refers to local variables of this test, so it is removed before they go out of
    // scope.
    DavSignIn::SetPrompt(nullptr);
    DavSignIn::ForgetAll();
}

TEST(WebDavApache, ARefusedOrCancelledSignInLeavesTheServersRefusal)
{
    ASSERT_TRUE(gApache->AddUser("reader", "right horse"));
    ASSERT_TRUE(gApache->WriteFile("/auth/refused.pdf", "%PDF-1.4 refused"));
    struct Case {
        std::optional<DavSignIn::Credentials> answer;
        size_t asked;
    };
    // A prompt that keeps giving a wrong password is asked three times before the client gives up,
    // while one that returns nothing cancels at once. Both end in the server's 401, raised as a
    // client error.
    for (const Case& c : {Case{DavSignIn::Credentials{"reader", "wrong"}, 3}, Case{std::nullopt, 1}}) {
        // Each case starts without credentials, or the count of questions would depend on the case
        // before.
        DavSignIn::ForgetAll();
        size_t asked = 0;
        DavSignIn::SetPrompt([&](const DavSignIn::Challenge&, const std::string&, bool) {
            ++asked;
            return c.answer;
        });
        DavTestFile copy;
        const RaisedError raised = RaisedBy([&] { ClientOf("/auth/refused.pdf")->Get(copy.Descriptor(), 10); });
        EXPECT_EQ(raised.code, WebDavClientErrorCode.load());
        EXPECT_EQ(asked, c.asked);
    }
    DavSignIn::SetPrompt(nullptr);
    DavSignIn::ForgetAll();
}

TEST(WebDavApache, ANameAndPasswordInTheAddressSignInWithoutAsking)
{
    ASSERT_TRUE(gApache->AddUser("writer", "in the address"));
    ASSERT_TRUE(gApache->WriteFile("/auth/typed.pdf", "%PDF-1.4 typed"));
    DavSignIn::ForgetAll();
    size_t asked = 0;
    // Any question is counted and cancelled, so the requests below can succeed only with what the
    // address carried.
    DavSignIn::SetPrompt([&](const DavSignIn::Challenge&, const std::string&, bool) {
        ++asked;
        return std::optional<DavSignIn::Credentials>();
    });
    std::string url = gApache->Url("/auth/typed.pdf");
    // The credentials go right behind the two slashes, in front of the host. The spaces of the
    // password are written as %20 and must be decoded before they are sent.
    url.insert(url.find("//") + 2, "writer:in%20the%20address@");
    DavPathName name;
    name.urlSrc.SetAnsiPath(url.c_str());
    CWebDav client;
    client.Init(name, false);
    EXPECT_TRUE(client.Exists());
    // "%PDF-1.4 typed" is 14 bytes long.
    EXPECT_EQ(client.ContentLength(), 14u);
    EXPECT_EQ(asked, 0u);
    DavSignIn::SetPrompt(nullptr);
    DavSignIn::ForgetAll();
}
