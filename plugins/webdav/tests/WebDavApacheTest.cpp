// The WebDAV client against Apache mod_dav: a /dav folder with locking and a /plain folder
// without DAV, both on a server of this test program's own.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "ApacheDavServer.h"
#include "CWebDav.h"
#include "DavCapabilities.h"
#include "DavTestFile.h"
#include "LibraryCore.h"
#include "RaisedError.h"
#include "WebDavErrors.h"

using namespace std::chrono_literals;

namespace {

std::unique_ptr<LibraryCore> gCore;
std::unique_ptr<ApacheDavServer> gApache;

class ApacheEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        gCore = std::make_unique<LibraryCore>();
        gApache = std::make_unique<ApacheDavServer>();
        ASSERT_TRUE(gApache->Start()) << gApache->Error();
        DavHttpRequest::SetTimeouts({5000ms, 10000ms});
    }
    void TearDown() override
    {
        gApache.reset();
        gCore.reset();
    }
};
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
    const RaisedError refused = RaisedBy([&] { other->Put(theirs.Descriptor(), nullptr); });
    EXPECT_EQ(refused.code, WebDavClientErrorCode.load());

    EXPECT_EQ(mine->RefreshLock(*token), CWebDav::kLockHeld);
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
    for (const Case& c : {Case{"/plain/plain.pdf", kDavStateNotCompliant, 0}, Case{"/dav/offers.pdf", kDavStateNone, kDavCapAll}}) {
        auto client = ClientOf(c.path, true);
        ASInt32 capabilities = 0;
        EXPECT_EQ(DavCheckCapabilities(*client, capabilities), c.state) << c.path;
        EXPECT_EQ(capabilities, c.capabilities) << c.path;
    }
}

TEST(WebDavApache, ADocumentRoundTripsAndAMissingOneIsCreatedEmpty)
{
    const std::string pdf("%PDF-1.4\0\x01\x02\xfe\xff end", 17);
    ASSERT_TRUE(gApache->WriteFile("/dav/round.pdf", pdf));
    auto client = ClientOf("/dav/round.pdf");
    EXPECT_TRUE(client->Exists());
    EXPECT_EQ(client->ContentLength(), pdf.size());
    DavTestFile copy;
    client->Get(copy.Descriptor(), 0);
    EXPECT_EQ(copy.Bytes(), pdf);

    auto missing = ClientOf("/dav/new.pdf");
    EXPECT_FALSE(missing->Exists());
    missing->Create();
    EXPECT_TRUE(ClientOf("/dav/new.pdf")->Exists());
    EXPECT_EQ(gApache->ReadFile("/dav/new.pdf"), "");

    auto gone = ClientOf("/dav/never.pdf");
    DavTestFile nothing;
    const RaisedError raised = RaisedBy([&] { gone->Get(nothing.Descriptor(), 10); });
    EXPECT_EQ(raised.code, WebDavClientErrorCode.load());
}
