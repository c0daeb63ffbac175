// A web folder listed from a server's reply, which may name things outside the folder or on
// other servers, escape names, repeat members or refuse the request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "webdav/DavFolderListing.h"
#include "DavPeerEnvironment.h"
#include "DavPeerReplies.h"
#include "Utf8.h"
#include "WebDavStringIds.h"
#include "webdav/WebDavStrings.h"

namespace {

// The D prefix is bound by the multistatus element the caller puts around the responses. The href
// goes in unescaped, so it must hold no < or &. An empty resourcetype makes the member a file.
std::string Response(const std::string& href, bool collection)
{
    return "<D:response><D:href>" + href + "</D:href><D:propstat><D:prop><D:resourcetype>" +
           (collection ? "<D:collection/>" : "") +
           "</D:resourcetype></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>";
}

std::wstring Wide(const std::string& text) { return vx::Utf8::ToWide(text, vx::Utf8Policy::Replace); }

TEST(DavFolderListing, OnlyDirectMembersOfTheFolderOnItsServerAreListedFoldersFirst)
{
    ScriptedHttpPeer& peer = DavPeerEnvironment::Peer();
    // The folder is asked for with a plain space while the hrefs below write %20, so members are
    // found only if both forms count as one address.
    const std::string folder = peer.Url("/dav/shared folder/");
    const std::string server = peer.Url("");
    // Thirteen responses leave six entries. Dropped are the folder itself, the second Alpha.pdf
    // (one href is absolute, the other a path, for the same address), zeta/inner.pdf one level too
    // deep, the ../ path, /dav/elsewhere.pdf, the member on another server, and the name with an
    // escaped line break.
    const std::string body =
        "<?xml version='1.0'?><D:multistatus xmlns:D='DAV:'>" + Response("/dav/shared%20folder/", true) +
        Response("/dav/shared%20folder/b%C3%A9ta.pdf", false) + Response(server + "/dav/shared%20folder/Alpha.pdf", false) +
        Response("/dav/shared%20folder/zeta/", true) + Response("/dav/shared%20folder/Plans", true) +
        Response("/dav/shared%20folder/Alpha.pdf", false) + Response("/dav/shared%20folder/zeta/inner.pdf", false) +
        Response("/dav/shared%20folder/../escape.pdf", false) + Response("/dav/elsewhere.pdf", false) +
        Response("http://other.example/dav/shared%20folder/foreign.pdf", false) +
        Response("/dav/shared%20folder/bad%0Aname.pdf", false) + Response("/dav/shared%20folder/bad%FF%FEname.pdf", false) +
        Response("/dav/shared%20folder/q%3fx.pdf", false) + "</D:multistatus>";
    // The reply has to be in place before List sends its request.
    ASSERT_TRUE(peer.Script({Xml("207", "Multi-Status", body)}));

    DavFolderListing listing;
    ASSERT_TRUE(listing.List(Wide(folder))) << vx::Utf8::FromWide(listing.Failure(), vx::Utf8Policy::Replace);
    std::vector<std::wstring> names, urls;
    for (const auto& entry : listing.Entries()) {
        names.push_back(entry.name);
        urls.push_back(entry.url);
    }
    // Folders come first, then files, each group in name order whatever order the server used. The
    // bytes FF and FE are not UTF-8 and show as one replacement character each.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Plans", L"zeta", L"Alpha.pdf", L"bad\ufffd\ufffdname.pdf",
                                                L"b\u00e9ta.pdf", L"q?x.pdf"}));
    // The server wrote Plans without a closing slash; a folder's address gets one all the same.
    EXPECT_EQ(urls[0], Wide(folder + "Plans/"));
    // Each member at its own address: a name outside ASCII as written, escapes that are not UTF-8
    // as the server wrote them, and what would read as a query encoded.
    EXPECT_EQ(urls[3], Wide(folder + "bad%FF%FEname.pdf"));
    EXPECT_EQ(urls[4], Wide(folder + "b\xc3\xa9ta.pdf"));
    EXPECT_EQ(urls[5], Wide(folder + "q%3Fx.pdf"));
    const auto requests = peer.Requests();
    ASSERT_FALSE(requests.empty());
    // Depth 1 asks for the folder and its direct members only, not the whole tree below.
    EXPECT_EQ(requests.back().method, "PROPFIND");
    EXPECT_EQ(requests.back().Header("Depth"), "1");
}

// A plain web server's page, a listing that is no listing, a redirect (not followed: it names
// where to) and a refusal each say why, in the plug-in's words, rather than show an empty folder.
TEST(DavFolderListing, AFolderTheServerDoesNotListSaysWhy)
{
    // The cause is the string id of the message the failure must begin with; the detail is text
    // that must appear somewhere in it.
    struct Case {
        ScriptedHttpPeer::Reply reply;
        int cause;
        std::string detail;
    };
    // Well-formed XML, but its root is html and not multistatus, so parsing alone must not be
    // enough to accept a reply.
    const std::string page = "<html xmlns='http://www.w3.org/1999/xhtml'><body>Index</body></html>";
    // Status 207 does not make a listing by itself: the HTML bodies sent with it are still refused
    // as no listing. The multistatus that breaks off after its first response tag is told apart
    // from them, as a listing that cannot be read.
    const std::vector<Case> cases = {
        {Status("405", "Method Not Allowed"), WebDavStringIds::kNotAListing, ""},
        {Status("200", "OK", {{"Content-Type", "text/html"}}, "<html><body>Index<br></body></html>"),
         WebDavStringIds::kNotAListing, ""},
        {Status("207", "Multi-Status", {{"Content-Type", "text/html"}}, "<html><body>Index<br></body></html>"),
         WebDavStringIds::kNotAListing, ""},
        {Xml("207", "Multi-Status", page), WebDavStringIds::kNotAListing, ""},
        {Xml("207", "Multi-Status", "<D:multistatus xmlns:D='DAV:'><D:response>"), WebDavStringIds::kListingUnreadable,
         ""},
        {Status("302", "Found", {{"Location", "http://elsewhere.example/dav/"}}), WebDavStringIds::kMovedElsewhere,
         "http://elsewhere.example/dav/"},
        {Status("403", "Forbidden"), WebDavStringIds::kForbidden, ""},
    };
    ScriptedHttpPeer& peer = DavPeerEnvironment::Peer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.status + " " + c.reply.body);
        ASSERT_TRUE(peer.Script({c.reply}));
        // A new object for each reply, so that the failure text and entries checked below cannot
        // come from an earlier case.
        DavFolderListing listing;
        EXPECT_FALSE(listing.List(Wide(peer.Url("/plain/"))));
        // Searching backwards from position 0 can match only at the start, so the message must
        // open with the cause's words; more may follow, such as the address a redirect names.
        EXPECT_EQ(listing.Failure().rfind(WebDavLoadString(c.cause), 0), 0u)
            << vx::Utf8::FromWide(listing.Failure(), vx::Utf8Policy::Replace);
        EXPECT_NE(listing.Failure().find(Wide(c.detail)), std::wstring::npos);
        EXPECT_TRUE(listing.Entries().empty());
    }
}

TEST(DavFolderListing, TheFolderAboveEndsAtTheServersRoot)
{
    struct Case {
        const wchar_t* url;
        const wchar_t* parent;
    };
    for (const Case& c : {Case{L"http://h:81/dav/sub/", L"http://h:81/dav/"}, Case{L"http://h/dav/a.pdf", L"http://h/dav/"},
                          Case{L"http://h/dav/", L"http://h/"}, Case{L"http://h/", L""}, Case{L"http://h", L""}})
        EXPECT_EQ(DavFolderListing::ParentOf(c.url), c.parent) << c.url;
}

}  // namespace
