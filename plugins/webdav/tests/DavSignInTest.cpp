// What a 401 challenge names, and a name and password taken out of an address and kept for its
// server only.
#include <gtest/gtest.h>

#include <string>

#include "webdav/DavSignIn.h"

namespace {

TEST(DavSignIn, AChallengeNamesTheServerWithItsPortAndTheRealmHoweverWritten)
{
    struct Case {
        std::string url, header, server, realm;
    };
    // The scheme and host are lowercased and a missing port is filled in from the scheme, 80 for
    // http and 443 for https, so that every spelling of a server gives one key. The realm is found
    // by parsing: its name matches in any case, its escaped quotes are undone, and "realm=no"
    // inside the quoted nonce is not taken for it.
    const Case cases[] = {
        {"http://Files.Example:8080/dav/a.pdf", "Basic realm=\"Shared \\\"files\\\"\"", "http://files.example:8080",
         "Shared \"files\""},
        {"https://files.example/a.pdf", "Digest nonce=\"realm=no\", Realm=team, qop=\"auth\"", "https://files.example:443",
         "team"},
        {"HTTP://[::1]/a.pdf", "Basic realm=\"x\", Digest realm=\"x\"", "http://[::1]:80", "x"},
        {"http://files.example/a.pdf", "Basic", "http://files.example:80", ""},
        // A Digest the network library cannot answer gives way to Basic.
        {"http://files.example/a.pdf", "Digest realm=\"a\", algorithm=SHA3-512, Basic realm=\"b\"",
         "http://files.example:80", "b"},
    };
    for (const Case& c : cases) {
        const DavSignIn::Challenge challenge = DavSignIn::ChallengeOf(c.url, c.header);
        EXPECT_EQ(challenge.server, c.server) << c.url;
        EXPECT_EQ(challenge.realm, c.realm) << c.header;
    }
}

TEST(DavSignIn, ANameAndPasswordInAnAddressLeaveItAndAreOfferedToItsServerUntilRefused)
{
    // What is kept outlives a single test, so each test starts from an empty store.
    DavSignIn::ForgetAll();
    EXPECT_EQ(DavSignIn::TakeFromAddress(std::wstring(L"http://us%40er:p%3As@s@files.example:81/a@b.pdf")),
              L"http://files.example:81/a@b.pdf");
    // An address names no realm, so its credentials answer whichever realm the server asks for.
    const DavSignIn::Challenge challenge{"http://files.example:81", "any realm"};
    const auto offered = DavSignIn::Known(challenge);
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->user, "us@er");
    EXPECT_EQ(offered->password, "p:s@s");
    EXPECT_FALSE(DavSignIn::Known({"http://files.example:80", "any realm"})) << "another port is another server";

    DavSignIn::Forget(challenge);
    EXPECT_FALSE(DavSignIn::Known(challenge)) << "refused ones are not offered again";

    for (const wchar_t* unchanged : {L"http://files.example/a@b.pdf", L"http://files.example", L"/local/a@b.pdf"})
        EXPECT_EQ(DavSignIn::TakeFromAddress(std::wstring(unchanged)), unchanged);
}

TEST(DavSignIn, KeptCredentialsBelongToTheirServerAndRealm)
{
    DavSignIn::ForgetAll();
    DavSignIn::Keep({"http://files.example:80", "team"}, {"editor", "secret"});
    EXPECT_TRUE(DavSignIn::Known({"http://files.example:80", "team"}));
    // The same server with another realm finds nothing, unlike credentials taken from an address.
    EXPECT_FALSE(DavSignIn::Known({"http://files.example:80", "readers"}));
    EXPECT_FALSE(DavSignIn::Known({"http://other.example:80", "team"}));
    DavSignIn::ForgetAll();
}

}  // namespace
