// The registry of open WebDAV documents: keys by resolved host, one working copy per key, the
// host's release entry, and the locks released when the plug-in unloads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "webdav/CDavManager.h"
#include "webdav/DavCapabilities.h"
#include "DavPeerEnvironment.h"
#include "webdav/WebDavTable.h"

namespace {

// A host name no resolver can answer: its first label is longer than a DNS label may be, so
// the lookup fails before anything is asked over the network.
const std::wstring kUnresolvableHost = std::wstring(64, L'x') + L".example";

DavPathName PathOf(const std::wstring& url)
{
    DavPathName path;
    path.urlSrc.Assign(url.c_str());
    return path;
}

std::wstring KeyOf(const std::wstring& url)
{
    DavPathName path = PathOf(url);
    MakeDavKey(path);
    return path.key.GetPath();
}

bool FileExists(const CQzFilePath& path)
{
    CQzFilePath copy = path;
    return !copy.IsEmpty() && access(copy.GetAnsiPath(), F_OK) == 0;
}

}  // namespace

TEST(DavRegistry, AKeyNamesTheServerByItsAddressAndKeepsEverythingElse)
{
    struct Case {
        std::wstring url;
        std::wstring key;
    };
    const Case cases[] = {
        {L"http://localhost/dav/a.pdf", L"http://127.0.0.1/dav/a.pdf"},
        {L"http://127.0.0.1/dav/a.pdf", L"http://127.0.0.1/dav/a.pdf"},
        {L"http://localhost:8080/dav/a.pdf", L"http://127.0.0.1:8080/dav/a.pdf"},
        // The host's name elsewhere in the URL is part of the path.
        {L"http://localhost/localhost/a.pdf", L"http://127.0.0.1/localhost/a.pdf"},
        {L"http://" + kUnresolvableHost + L"/dav/a.pdf", L"http://" + kUnresolvableHost + L"/dav/a.pdf"},
        {L"http://localhost", L"http://localhost"},
        {L"/home/user/a.pdf", L"/home/user/a.pdf"},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyOf(c.url), c.key) << std::string(c.url.begin(), c.url.end());
}

TEST(DavRegistry, OneServerNamedTwoWaysSharesOneRecordAndWorkingCopy)
{
    CDavManager registry;
    DavPathName byName = PathOf(L"http://localhost/dav/a.pdf");
    DavPathName byAddress = PathOf(L"http://127.0.0.1/dav/a.pdf");
    registry.Register(byName);
    registry.Register(byAddress);
    EXPECT_EQ(registry.GetSize(), 1);
    EXPECT_FALSE(byName.tempDest.IsEmpty());
    EXPECT_TRUE(FileExists(byName.tempDest));
    EXPECT_STREQ(byAddress.tempDest.GetPath(), byName.tempDest.GetPath());
    ASSERT_NE(registry.Lookup(byAddress), nullptr);
    EXPECT_STREQ(registry.Lookup(byAddress)->urlSrc.GetPath(), L"http://localhost/dav/a.pdf");

    // Letter case makes another URL: hosts that do not resolve keep their names.
    DavPathName upper = PathOf(L"http://" + kUnresolvableHost + L"/dav/a.pdf");
    std::wstring shouted = L"http://" + kUnresolvableHost + L"/dav/a.pdf";
    shouted.replace(7, 1, L"X");
    DavPathName lower = PathOf(shouted);
    registry.Register(upper);
    registry.Register(lower);
    EXPECT_EQ(registry.GetSize(), 3);
    EXPECT_STRNE(upper.tempDest.GetPath(), lower.tempDest.GetPath());

    // A record put back in place replaces the one of its key; one of no known key is not added.
    auto replacement = std::make_unique<_t_ASMDFileRegRec>(byName);
    replacement->capabilities = kDavCapAll;
    registry.SetAt(std::move(replacement));
    EXPECT_EQ(registry.Lookup(byAddress)->capabilities, kDavCapAll);
    registry.SetAt(std::make_unique<_t_ASMDFileRegRec>(PathOf(L"http://localhost/dav/other.pdf")));
    EXPECT_EQ(registry.GetSize(), 3);

    registry.Remove(byAddress);
    EXPECT_EQ(registry.GetSize(), 2);
    EXPECT_EQ(registry.Lookup(byName), nullptr);
    EXPECT_FALSE(FileExists(byName.tempDest));
    registry.Remove(upper);
    registry.Remove(lower);
}

TEST(DavRegistry, TheHostsReleaseRemovesOnlyADocumentThatFailedToOpen)
{
    DavPathName path = PathOf(L"http://localhost/dav/released.pdf");
    WebDavDocuments().Register(path);
    const auto pathName = reinterpret_cast<ASPathName>(&path);
    for (auto [keep, failed] : {std::pair{0, 0}, {0, 1}, {1, 0}}) {
        WebDavReleaseDocument(keep, failed, pathName);
        EXPECT_NE(WebDavDocuments().Lookup(path), nullptr) << keep << failed;
        EXPECT_TRUE(FileExists(path.tempDest));
    }
    WebDavReleaseDocument(1, 1, pathName);
    EXPECT_EQ(WebDavDocuments().Lookup(path), nullptr);
    EXPECT_FALSE(FileExists(path.tempDest));
}

TEST(DavRegistry, ReleasingTheRegistryUnlocksEveryLockStillHeld)
{
    ScriptedHttpPeer& peer = DavPeerEnvironment::Peer();
    ASSERT_TRUE(peer.Started());
    // The second unlock fails: it is skipped and the others still go.
    ScriptedHttpPeer::Reply done, refused;
    done.status = "204";
    done.reason = "No Content";
    refused.status = "409";
    refused.reason = "Conflict";
    ASSERT_TRUE(peer.Script({done, refused, done}));

    CDavManager registry;
    for (const char* name : {"a", "b", "c", "d"}) {
        DavPathName path = DavPeerEnvironment::PathOf(peer.Url("/dav/" + std::string(name) + ".pdf"));
        registry.Register(path);
        _t_ASMDFileRegRec* record = registry.Lookup(path);
        ASSERT_NE(record, nullptr);
        if (std::string(name) != "d") record->lockToken = L"opaquelocktoken:" + std::wstring(1, name[0]);
        unlink(CQzFilePath(path.tempDest).GetAnsiPath());
    }
    registry.ReleaseAll();
    EXPECT_EQ(registry.GetSize(), 0);
    const auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(requests[i].method, "UNLOCK");
        EXPECT_EQ(requests[i].Header("Lock-Token"), "<opaquelocktoken:" + std::string(1, static_cast<char>('a' + i)) + ">");
    }
}
