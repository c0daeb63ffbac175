// The WebDAV client against a scripted peer: the replies a real server never gives, what each
// request sends, and how every failure is raised.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>


#include <optional>
#include <string>
#include <vector>

#include "webdav/CWebDav.h"
#include "webdav/DavCapabilities.h"
#include "DavPeerEnvironment.h"
#include "DavPeerReplies.h"
#include "DavTestFile.h"
#include "LoopbackPort.h"
#include "RaisedError.h"
#include "ScriptedHttpPeer.h"
#include "webdav/DavSignIn.h"
#include "webdav/WebDavErrors.h"
#include "WebDavStringIds.h"
#include "webdav/WebDavStrings.h"

using Reply = ScriptedHttpPeer::Reply;

namespace {

constexpr const char kMultistatus[] = "CWebDav::CheckResponseStatus: Unexpected response status 207 : Multistatus.";
// Compared with the request body byte for byte, so a change of quotes or spacing in what the
// client sends fails the test even if the XML means the same.
constexpr const char kLockBody[] =
    "<?xml version='1.0'?><D:lockinfo xmlns:D='DAV:'><D:lockscope><D:exclusive/></D:lockscope>"
    "<D:locktype><D:write/></D:locktype></D:lockinfo>";

// Takes the expected words from the plug-in's own strings, so the cases follow a change of
// wording. Each wide character is cut down to a char, which keeps ASCII text only.
std::string Message(int id)
{
    std::wstring text;
    WebDavFindString(id, text);
    return std::string(text.begin(), text.end());
}

}  // namespace

// The peer is shared by the tests. A test scripts the replies, lets the client make its calls, and
// then reads with Requests() what the peer received, in order.
class WebDavPeerTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test talks to a peer
    // that did not start.
    void SetUp() override { ASSERT_TRUE(Peer().Started()); }

    static ScriptedHttpPeer& Peer() { return DavPeerEnvironment::Peer(); }
    static DavPathName PathOf(const std::string& url) { return DavPeerEnvironment::PathOf(url); }
    // Scripts the replies and binds the client to the path on the peer.
    static void Prepare(CWebDav& client, const std::vector<Reply>& replies, const std::string& path = "/dav/doc.pdf")
    {
        // Each script starts a new record of requests, so the counts in a test cover only what
        // came after its latest script.
        ASSERT_TRUE(Peer().Script(replies));
        // Binding without options sends nothing, so the first scripted reply answers the first
        // call the test makes.
        client.Init(PathOf(Peer().Url(path)), false);
    }
    static std::vector<ScriptedHttpPeer::Request> Requests() { return Peer().Requests(); }
};

// The kind follows the status of the reply: 4xx is a client error and everything else here is a
// status error, including 207, which is a success elsewhere. The message is the plug-in's own text
// where it has one for the status (404, 423), else the server's reason, else a fixed sentence when
// the reason is empty. A redirect is not followed; its message is the target, made a full address.
TEST_F(WebDavPeerTest, EveryStatusButSuccessRaisesWithItsKindAndMessage)
{
    enum Operation { kHead, kGet, kPut };
    struct Case {
        Operation operation;
        Reply reply;
        const std::atomic<ASErrorCode>* kind;
        std::string message;
    };
    // For 601 the reason comes first and the fixed text follows without a space: "Odd" and
    // "Unexpected..." give "OddUnexpected...".
    const std::vector<Case> cases = {
        {kHead, Status("207", "Multi-Status"), &WebDavStatusErrorCode, kMultistatus},
        {kGet, Status("207", "Multi-Status"), &WebDavStatusErrorCode, kMultistatus},
        {kPut, Status("207", "Multi-Status"), &WebDavStatusErrorCode, kMultistatus},
        {kGet, Status("423", "Locked"), &WebDavClientErrorCode, Message(423)},
        {kGet, Status("404", "Not Found"), &WebDavClientErrorCode, Message(404)},
        {kPut, Status("401", "Unauthorized"), &WebDavClientErrorCode, "Unauthorized"},
        {kPut, Status("409", ""), &WebDavClientErrorCode, "Unspecified webdav error."},
        {kGet, Status("503", "Service Unavailable"), &WebDavStatusErrorCode, "Service Unavailable"},
        {kGet, Status("500", ""), &WebDavStatusErrorCode, "Unspecified webdav error."},
        {kGet, Status("301", "Moved Permanently", {{"Location", "/elsewhere"}}), &WebDavStatusErrorCode,
         Peer().Url("/elsewhere")},
        {kHead, Status("601", "Odd"), &WebDavStatusErrorCode, "OddUnexpected error code number >= 600."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.status + " " + c.reply.reason);
        CWebDav client;
        Prepare(client, {c.reply});
        DavTestFile file("bytes");
        const RaisedError raised = RaisedBy([&] {
            if (c.operation == kHead) client.Head();
            // A size other than 0 keeps the client from asking for the length first, so the one
            // scripted reply goes to the download itself.
            if (c.operation == kGet) client.Get(file.Descriptor(), 5);
            if (c.operation == kPut) client.Put(file.Descriptor(), nullptr);
        });
        EXPECT_NE(raised.code, 0);
        // The codes are atomics reached by pointer, so they are read here, at the comparison, and
        // not when the table is built.
        EXPECT_EQ(raised.code, c.kind->load());
        EXPECT_EQ(raised.message, c.message);
        // The file is the same after a failure: a refused download has written nothing over it.
        EXPECT_EQ(file.Bytes(), "bytes");
    }
}

TEST_F(WebDavPeerTest, AHeadFindsTheResourceAndItsLengthAndAMissingOneIsCreatedEmpty)
{
    CWebDav present;
    Prepare(present, {Status("200", "OK", {{"Content-Length", "1234"}})});
    EXPECT_TRUE(present.Exists());
    EXPECT_EQ(present.ContentLength(), 1234u);
    EXPECT_EQ(Requests().at(0).method, "HEAD");

    CWebDav missing;
    // Three replies are enough for two calls of Create: the first asks with HEAD and then uploads,
    // while the second relies on the remembered 404 and uploads at once.
    Prepare(missing, {Status("404", "Not Found"), Status("201", "Created"), Status("201", "Created")});
    missing.Create();
    // 0 is the state of a resource known to be missing, and the upload does not change it.
    EXPECT_EQ(missing.ExistsState(), 0);
    // Nothing the upload did tells the client the resource is there now: it is created again.
    missing.Create();
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "HEAD");
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(requests[i].method, "PUT");
        EXPECT_EQ(requests[i].target, "/dav/doc.pdf");
        EXPECT_EQ(requests[i].Header("Content-Type"), "application/pdf");
        // An empty upload still states its length, so the server knows that no body follows.
        EXPECT_EQ(requests[i].Header("Content-Length"), "0");
        EXPECT_EQ(requests[i].body, "");
    }
}

TEST_F(WebDavPeerTest, ADownloadFillsTheFileFromItsStartAndLeavesItsPositionAlone)
{
    // The eight characters of the header, a zero, two odd bytes and " binary" make 18. Without the
    // explicit length the string would end at the zero.
    const std::string pdf("%PDF-1.4\0\xff\x01 binary", 18);
    DavTestFile file;
    // The position is moved off the start on purpose. A client that wrote at the current position
    // would leave a gap of five bytes and move the position on.
    lseek(file.Descriptor(), 5, SEEK_SET);
    CWebDav client;
    Prepare(client, {Status("200", "OK", {}, pdf)});
    client.Get(file.Descriptor(), static_cast<ASUns32>(pdf.size()));
    EXPECT_EQ(file.Bytes(), pdf);
    EXPECT_EQ(lseek(file.Descriptor(), 0, SEEK_CUR), 5);
    // The length is now known from the download, without a HEAD.
    EXPECT_EQ(client.ContentLength(), pdf.size());
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].Header("Cache-Control"), "no-cache");

    // Without a size the server is asked first.
    CWebDav asking;
    DavTestFile second;
    // The first reply answers the question for the length and the second the download.
    Prepare(asking, {Status("200", "OK", {{"Content-Length", "3"}}), Status("200", "OK", {}, "abc")});
    asking.Get(second.Descriptor(), 0);
    EXPECT_EQ(second.Bytes(), "abc");
    EXPECT_EQ(Requests().size(), 2u);
}

// These failures come from below HTTP or from a reply that cannot be accepted as one, so there is
// no status to report. They are raised as the third kind, whose message starts with an error
// number.
TEST_F(WebDavPeerTest, AShortStalledTrickledOrMalformedReplyOrNoServerFailsTheRequest)
{
    Reply shortBody = Status("200", "OK", {}, "0123456789");
    shortBody.fault = Reply::Fault::ShortBody;
    Reply stall = Status("200", "OK", {}, "0123456789");
    stall.fault = Reply::Fault::Stall;
    // A byte now and then never ends by itself: it is too slow for the minimum rate.
    Reply trickle = Status("200", "OK", {}, std::string(100000, 'x'));
    trickle.fault = Reply::Fault::Trickle;
    // The HTTP layer takes no status below 100 for a reply.
    for (const Reply& reply : {shortBody, stall, trickle, Status("099", "")}) {
        CWebDav client;
        Prepare(client, {reply});
        DavTestFile file;
        const RaisedError raised = RaisedBy([&] { client.Get(file.Descriptor(), 10); });
        EXPECT_EQ(raised.code, WebDavComErrorCode.load());
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix. The number after it differs between the failures and is left open.
        EXPECT_EQ(raised.message.rfind("Error 0x", 0), 0u) << raised.message;
    }

    CWebDav client;
    // Nothing listens on the free port, so the connection itself is refused and no script is
    // needed.
    client.Init(PathOf("http://127.0.0.1:" + std::to_string(FreeLoopbackPort()) + "/dav/doc.pdf"), false);
    const RaisedError refused = RaisedBy([&] { client.Head(); });
    EXPECT_EQ(refused.code, WebDavComErrorCode.load());
}

TEST_F(WebDavPeerTest, AWorkingCopyThatCannotBeWrittenFailsWithTheSystemsCodeAndWords)
{
    // On Linux a write to /dev/full fails with ENOSPC, which stands in for a full disk without
    // filling one.
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    CWebDav client;
    Prepare(client, {Status("200", "OK", {}, "body")});
    const RaisedError raised = RaisedBy([&] { client.Get(full, 4); });
    close(full);
    EXPECT_EQ(raised.code, WebDavComErrorCode.load());
    // ENOSPC is 28, which is 1c in hexadecimal, and the words are those of the system for that
    // number.
    EXPECT_EQ(raised.message, "Error 0x0000001c: No space left on device");
}

TEST_F(WebDavPeerTest, AnUploadSendsTheWholeFileAndNamesTheLockItIsUnder)
{
    const std::string pdf("%PDF-1.7\0\r\n\xfe tail", 17);
    DavTestFile file(pdf);
    // The upload must start at byte 0 although the position is 3, and must leave the position
    // there for whoever else uses the descriptor.
    lseek(file.Descriptor(), 3, SEEK_SET);
    const std::wstring token = L"opaquelocktoken:1234";
    CWebDav client;
    // The first upload goes out under a lock and the second without one, to compare their If
    // headers.
    Prepare(client, {Status("204", "No Content"), Status("201", "Created")});
    client.Put(file.Descriptor(), &token);
    client.Put(file.Descriptor(), nullptr);
    EXPECT_EQ(lseek(file.Descriptor(), 0, SEEK_CUR), 3);
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) {
        EXPECT_EQ(request.method, "PUT");
        EXPECT_EQ(request.body, pdf);
        EXPECT_EQ(request.Header("Content-Length"), std::to_string(pdf.size()));
        EXPECT_EQ(request.Header("Content-Type"), "application/pdf");
        EXPECT_EQ(request.Header("Cache-Control"), "no-cache");
    }
    // The token stands in angle brackets inside a list without an address, which applies to the
    // resource of the request itself.
    EXPECT_EQ(requests[0].Header("If"), "(<opaquelocktoken:1234>)");
    // A header that was not sent reads as an empty string.
    EXPECT_EQ(requests[1].Header("If"), "");
}

TEST_F(WebDavPeerTest, TheFolderTellsWhetherItIsDavCompliantAndOffersLocking)
{
    struct Case {
        std::vector<std::pair<std::string, std::string>> headers;
        bool compliant;
        bool locking;
        std::string status = "200";
    };
    // Compliance needs the class 1 among the DAV values: "2" alone or only a property set address
    // does not count, and several DAV headers are read together. Locking needs both LOCK and
    // UNLOCK as whole words in Allow, so LOCKS does not pass for LOCK, and without compliance
    // neither method counts.
    const std::vector<Case> cases = {
        // A plain web server that knows no OPTIONS.
        {{{"Allow", "GET, HEAD"}}, false, false, "405"},
        {{{"Server", "plain"}}, false, false, "501"},
        {{{"Allow", "GET, LOCK, UNLOCK"}}, false, false},
        {{{"DAV", "2"}, {"Allow", "LOCK, UNLOCK"}}, false, false},
        {{{"DAV", "<http://apache.org/dav/propset/fs/1>"}, {"Allow", "LOCK, UNLOCK"}}, false, false},
        {{{"DAV", "1,2"}, {"DAV", "<http://apache.org/dav/propset/fs/1>"}, {"Allow", "OPTIONS, GET, UNLOCK"}}, true,
         false},
        {{{"DAV", "1"}, {"Allow", "OPTIONS,LOCKS,UNLOCK"}}, true, false},
        {{{"DAV", "1, 2"}, {"Allow", "OPTIONS,LOCK,UNLOCK"}}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headers.front().second);
        ASSERT_TRUE(Peer().Script({Status(c.status, "OK", c.headers)}));
        CWebDav client;
        // Binding with options sends the request by itself, which is why the replies are scripted
        // directly here. Both answers below come from this one reply.
        client.Init(PathOf(Peer().Url("/dav/doc.pdf")), true);
        EXPECT_EQ(client.IsDavCompliant(), c.compliant);
        EXPECT_EQ(client.SupportsLocking(), c.locking);
        const auto requests = Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "OPTIONS");
        // The question goes to the folder of the document and not to the document, which may not
        // exist yet.
        EXPECT_EQ(requests[0].target, "/dav/");
    }
}

// The check goes from compliance to locking to the exclusive lock and stops at the first one
// missing. The bits collected until then and the state must tell the same story.
TEST_F(WebDavPeerTest, TheCapabilityChainGivesTheReadOnlyStateOfTheFirstOfferMissing)
{
    const Reply locking = Status("200", "OK", {{"DAV", "1,2"}, {"Allow", "OPTIONS, LOCK, UNLOCK"}});
    struct Case {
        std::vector<Reply> replies;
        ASInt32 state;
        ASInt32 capabilities;
    };
    // The first two cases have a single reply because the chain ends before the lock entries are
    // asked for; only a folder with locking leads to the second request.
    const std::vector<Case> cases = {
        {{Status("200", "OK", {{"Allow", "GET"}})}, kDavStateNotCompliant, 0},
        {{Status("200", "OK", {{"DAV", "1"}, {"Allow", "GET, UNLOCK"}})}, kDavStateNoLocking, kDavCapCompliant},
        {{locking, Xml("207", "Multi-Status", SupportedLock("D", "DAV:", {"shared"}))},
         kDavStateNoExclusiveLock,
         kDavCapCompliant | kDavCapLocking},
        {{locking, Xml("207", "Multi-Status", SupportedLock("D", "DAV:", {"shared", "exclusive"}))}, kDavStateNone,
         kDavCapAll},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Peer().Script(c.replies));
        CWebDav client;
        client.Init(PathOf(Peer().Url("/dav/doc.pdf")), true);
        ASInt32 capabilities = 0;
        EXPECT_EQ(DavCheckCapabilities(client, capabilities), c.state);
        EXPECT_EQ(capabilities, c.capabilities);
        // The state can be worked out again from the bits alone: compliant and locking without the
        // exclusive bit gives kDavStateNoExclusiveLock, as in the third case.
        EXPECT_EQ(DavReadOnlyState(capabilities), c.state);
    }
}

TEST_F(WebDavPeerTest, LockEntriesAreFoundByTheirNamespaceWhateverThePrefix)
{
    struct Case {
        std::string body;
        bool exclusive;
    };
    // The first three cases bind the same namespace to "D", to "d" and to no prefix at all, and
    // they count alike. The fourth keeps the usual prefix but binds it to another namespace, so
    // its entry is not a DAV one.
    const std::vector<Case> cases = {
        {SupportedLock("D", "DAV:", {"shared", "exclusive"}), true},
        {SupportedLock("d", "DAV:", {"exclusive"}), true},
        {SupportedLock("", "DAV:", {"exclusive"}), true},
        {SupportedLock("D", "urn:not-dav", {"exclusive"}), false},
        {SupportedLock("D", "DAV:", {"shared"}), false},
        {SupportedLock("D", "DAV:", {}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        CWebDav client;
        Prepare(client, {Xml("207", "Multi-Status", c.body)});
        EXPECT_EQ(client.SupportExclusiveWriteLock(), c.exclusive);
        const auto requests = Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "PROPFIND");
        // Depth 0 limits the question to the document itself.
        EXPECT_EQ(requests[0].Header("Depth"), "0");
        EXPECT_EQ(requests[0].Header("Content-Type"), "text/xml");
        EXPECT_EQ(requests[0].body, "<?xml version='1.0'?><D:propfind xmlns:D='DAV:'><D:prop><D:supportedlock/>"
                                    "</D:prop></D:propfind>");
    }
}

TEST_F(WebDavPeerTest, AFailedPropertyOrAReplyThatIsNotXmlIsRaised)
{
    struct Case {
        Reply reply;
        const std::atomic<ASErrorCode>* kind;
        std::string message;
    };
    // A 207 carries a status of its own for the property, and that one decides. It is raised as a
    // status error with the server's reason even when it is a 404, unlike a 404 of the whole
    // reply. The last two bodies fail as XML: one closes a tag that was never opened, the other
    // declares an entity, which is not accepted.
    const std::vector<Case> cases = {
        {Xml("207", "Multi-Status", SupportedLock("D", "DAV:", {"exclusive"}, "HTTP/1.1 404 Not Found")),
         &WebDavStatusErrorCode, "Not Found"},
        {Xml("207", "Multi-Status", SupportedLock("D", "DAV:", {"exclusive"}, "HTTP/1.1 700 Odd")),
         &WebDavStatusErrorCode, "OddUnexpected error code number < 100 or >= 600."},
        {Status("405", "Method Not Allowed", {}, "<html><body>no</p></html>"), &WebDavComErrorCode, "Error 0x"},
        {Xml("207", "Multi-Status", "<!DOCTYPE x [<!ENTITY a \"aaaa\">]><x>&a;</x>"), &WebDavComErrorCode,
         "Error 0x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.body);
        CWebDav client;
        Prepare(client, {c.reply});
        const RaisedError raised = RaisedBy([&] { client.SupportExclusiveWriteLock(); });
        EXPECT_EQ(raised.code, c.kind->load());
        // Only as much of the message as the case gives is compared, because the number after
        // "Error 0x" is not fixed.
        EXPECT_EQ(raised.message.substr(0, c.message.size()), c.message);
    }
}

TEST_F(WebDavPeerTest, ALockHandsOutItsTrimmedTokenAndOwner)
{
    // The prefix varies because the elements must be found by namespace here too.
    for (const std::string prefix : {"D", "lk"}) {
        CWebDav client;
        Prepare(client, {Xml("200", "OK", LockDiscovery(prefix, {"opaquelocktoken:f00d"}, " Someone "))});
        std::optional<std::wstring> token, owner;
        EXPECT_EQ(client.Lock(token, owner), CWebDav::kLockHeld);
        // An empty optional is unequal to any text, so this also checks that a token was handed
        // out.
        EXPECT_EQ(token, L"opaquelocktoken:f00d");
        EXPECT_EQ(owner, L"Someone");
        const auto requests = Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, "LOCK");
        EXPECT_EQ(requests[0].Header("Content-Type"), "text/xml");
        EXPECT_EQ(requests[0].Header("Depth"), "0");
        EXPECT_EQ(requests[0].Header("Timeout"), "Infinite");
        EXPECT_EQ(requests[0].body, kLockBody);
    }
}

// The lock is held in each case, but without a token the caller cannot refresh, use or release it.
// Two tokens leave open which one is meant, a space cannot be part of a URI, and a token of
// 100,000 characters is refused for its length.
TEST_F(WebDavPeerTest, ALockWhoseTokenIsNotOneUsableUriGivesNoToken)
{
    const std::string absurd = "opaquelocktoken:" + std::string(100000, 'a');
    for (const std::vector<std::string>& tokens :
         {std::vector<std::string>{"opaquelocktoken:one", "opaquelocktoken:two"}, std::vector<std::string>{},
          std::vector<std::string>{"opaque token"}, std::vector<std::string>{absurd}}) {
        CWebDav client;
        Prepare(client, {Xml("200", "OK", LockDiscovery("D", tokens))});
        std::optional<std::wstring> token, owner;
        EXPECT_EQ(client.Lock(token, owner), CWebDav::kLockHeld);
        EXPECT_FALSE(token);
        EXPECT_FALSE(owner);
    }
    CWebDav client;
    // The body names no token here, so the client turns to the header, where the same limit of
    // length applies.
    Prepare(client, {Status("200", "OK", {{"Lock-Token", "<" + absurd + ">"}}, LockDiscovery("D", {}))});
    std::optional<std::wstring> token, owner;
    EXPECT_EQ(client.Lock(token, owner), CWebDav::kLockHeld);
    EXPECT_FALSE(token) << "a token no server takes back in a header";
}

// The server's answer is its status and headers: a body sent after them that never ends does
// not hold the upload.
TEST_F(WebDavPeerTest, AnUploadEndsWithTheStatusThoughTheBodyAfterItNeverEnds)
{
    CWebDav client;
    Reply endless = Status("200", "OK", {{"ETag", "\"v2\""}}, std::string(100000, ' '));
    endless.fault = Reply::Fault::Trickle;
    Prepare(client, {endless});
    DavTestFile file("%PDF-1.7 sent");
    EXPECT_TRUE(client.Put(file.Descriptor(), nullptr));
    // The tag comes from the headers, which are complete although the body is not.
    EXPECT_EQ(client.ReplyVersion().etag, "\"v2\"");
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].body, "%PDF-1.7 sent");
}

// An upload that must find the version it expects names it by its strong tag, else by its time of
// change; a document changed since is left alone.
TEST_F(WebDavPeerTest, AnUploadForAVersionNamesItAndLeavesAChangedDocumentAlone)
{
    const std::string lastModified = "Tue, 01 Oct 2024 10:00:00 GMT";
    struct Case {
        DavVersion expected;
        std::string header, value;
    };
    // If-Match compares tags strongly, so a weak one (W/) could never match. The client then falls
    // back to the time of change, as it does without a tag.
    const Case cases[] = {
        {{"\"v1\"", lastModified, std::nullopt}, "If-Match", "\"v1\""},
        {{"W/\"v1\"", lastModified, std::nullopt}, "If-Unmodified-Since", lastModified},
        {{std::nullopt, lastModified, std::nullopt}, "If-Unmodified-Since", lastModified},
    };
    DavTestFile file("%PDF-1.7 mine");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        CWebDav client;
        Prepare(client, {Status("412", "Precondition Failed")});
        // With an expected version a 412 is an answer and not an error: Put returns false and the
        // caller can deal with the changed document.
        EXPECT_FALSE(client.Put(file.Descriptor(), nullptr, &c.expected));
        const auto requests = Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].Header(c.header), c.value);
        // Just one of the two conditions is sent, so the other must be absent.
        EXPECT_EQ(requests[0].Header(c.header == "If-Match" ? "If-Unmodified-Since" : "If-Match"), "");
    }
    CWebDav client;
    Prepare(client, {Status("412", "Precondition Failed")});
    const RaisedError raised = RaisedBy([&] { client.Put(file.Descriptor(), nullptr); });
    EXPECT_EQ(raised.code, WebDavClientErrorCode) << "412 without a version expected is a refusal";
}

// The lock is held once the server says so: a body that cannot be read (a control character in
// the optional owner, a cut-off element) leaves the token its header names, so that the lock can
// be used and released; the unreadable owner is left out.
TEST_F(WebDavPeerTest, ALockWhoseBodyCannotBeReadTakesTheTokenItsHeaderNames)
{
    const std::string good = LockDiscovery("D", {"opaquelocktoken:f00d"}, "Someone");
    // The first body has a character that XML 1.0 forbids, while the second is cut in the middle.
    // Both leave the header as the only source of the token.
    for (const std::string& body :
         {LockDiscovery("D", {"opaquelocktoken:f00d"}, std::string("Some\x01one")), good.substr(0, good.size() / 2)}) {
        CWebDav client;
        Prepare(client, {Status("200", "OK", {{"Content-Type", "text/xml"}, {"Lock-Token", "<opaquelocktoken:f00d>"}}, body)});
        std::optional<std::wstring> token, owner;
        EXPECT_EQ(client.Lock(token, owner), CWebDav::kLockHeld);
        // The angle brackets around the token in the header are not part of it.
        EXPECT_EQ(token, L"opaquelocktoken:f00d");
        EXPECT_FALSE(owner);
    }
}

// Once the server took a name and password, requests below that folder send them at once, in the
// server's way of signing in (an upload's body goes once); a way that cannot be answered is named
// as such, without asking the user.
TEST_F(WebDavPeerTest, ASignInTakenIsSentAtOnceAndAWayThatCannotBeAnsweredIsNamed)
{
    DavSignIn::ForgetAll();
    size_t asked = 0;
    DavSignIn::SetPrompt([&](const DavSignIn::Challenge&, const std::string&, bool) {
        ++asked;
        return std::optional<DavSignIn::Credentials>(DavSignIn::Credentials{"reader", "right horse"});
    });
    CWebDav client;
    // The HEAD is refused once and repeated with the name and password. The third reply goes to
    // the upload, which has no refusal of its own to wait for.
    Prepare(client, {Status("401", "Unauthorized", {{"WWW-Authenticate", "Basic realm=\"team\""}}),
                     Status("200", "OK", {{"Content-Length", "3"}}), Status("201", "Created")});
    EXPECT_TRUE(client.Exists());
    DavTestFile file("abc");
    client.Put(file.Descriptor(), nullptr);
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].Header("Authorization"), "");
    EXPECT_EQ(requests[1].Header("Authorization").rfind("Basic ", 0), 0u);
    EXPECT_EQ(requests[2].method, "PUT");
    EXPECT_EQ(requests[2].Header("Authorization").rfind("Basic ", 0), 0u);
    // The body arrives with the third request and no fourth follows, so the upload was not sent a
    // second time.
    EXPECT_EQ(requests[2].body, "abc");
    EXPECT_EQ(asked, 1u);

    // Another way, Digest with an algorithm the network library lacks, and Digest it cannot read.
    for (const char* challenge : {"Negotiate", "Digest realm=\"team\", nonce=\"n1\", algorithm=SHA3-512",
                                  "Digest realm=, nonce, algorithm=SHA-512-256, qop=, opaque"}) {
        SCOPED_TRACE(challenge);
        // Without this the credentials kept above could be used, and the count would not show
        // whether a prompt was skipped for the right reason.
        DavSignIn::ForgetAll();
        CWebDav other;
        Prepare(other, {Status("401", "Unauthorized", {{"WWW-Authenticate", challenge}})});
        const RaisedError raised = RaisedBy([&] { other.Head(); });
        std::wstring words;
        // The raised code must lead to the plug-in's own words for a way of signing in that it
        // does not support, not to the server's "Unauthorized".
        EXPECT_TRUE(WebDavFailureWords(raised.code, words));
        EXPECT_EQ(words, WebDavLoadString(WebDavStringIds::kSignInUnsupported));
        // Still the one question from the first part: a name and password would not help here, so
        // the user is not troubled.
        EXPECT_EQ(asked, 1u);
    }
    DavSignIn::SetPrompt(nullptr);
}

TEST_F(WebDavPeerTest, ALockHeldBySomeoneElseIsReportedAndItsTokenNeverTaken)
{
    for (const std::string& body : {LockDiscovery("D", {"opaquelocktoken:theirs"}, "Other"), std::string()}) {
        CWebDav client;
        // The second reply is there for a request that must not come; a client that took over the
        // foreign token would use it up and appear in the record.
        Prepare(client, {Xml("423", "Locked", body), Status("200", "OK")});
        std::optional<std::wstring> token, owner;
        EXPECT_EQ(client.Lock(token, owner), 423);
        EXPECT_FALSE(token);
        EXPECT_FALSE(owner);
        // No refresh, upload or unlock with their token follows.
        EXPECT_EQ(Requests().size(), 1u);
    }
}

// A lock refused with a 4xx is an ordinary outcome for the caller, returned as its number.
// Statuses outside that range are raised, and so is a success whose body cannot be read and whose
// headers name no token.
TEST_F(WebDavPeerTest, ARefusedLockIsItsStatusWhileOtherRepliesAreRaised)
{
    for (const std::string status : {"403", "409", "412"}) {
        CWebDav client;
        Prepare(client, {Status(status, "Refused")});
        std::optional<std::wstring> token, owner;
        EXPECT_EQ(client.Lock(token, owner), std::stoi(status));
        EXPECT_FALSE(token);
    }
    for (const std::string status : {"207", "500", "302"}) {
        CWebDav client;
        Prepare(client, {Status(status, "Odd")});
        std::optional<std::wstring> token, owner;
        const RaisedError raised = RaisedBy([&] { client.Lock(token, owner); });
        EXPECT_EQ(raised.code, WebDavStatusErrorCode.load()) << status;
        // An error leaves the caller's token empty, so nothing can be mistaken for a held lock.
        EXPECT_FALSE(token);
    }
    CWebDav client;
    // Unlike the unreadable bodies that come with a Lock-Token header, this reply gives no token
    // to fall back on.
    Prepare(client, {Status("200", "OK", {}, "not xml")});
    std::optional<std::wstring> token, owner;
    const RaisedError notXml = RaisedBy([&] { client.Lock(token, owner); });
    EXPECT_EQ(notXml.code, WebDavComErrorCode.load());
}

TEST_F(WebDavPeerTest, ARefreshNamesTheResourceAndTokenAndARefusalIsItsStatus)
{
    CWebDav client;
    Prepare(client, {Status("200", "OK"), Status("412", "Precondition Failed"), Status("423", "Locked")});
    EXPECT_EQ(client.RefreshLock(L"opaquelocktoken:mine"), CWebDav::kLockHeld);
    EXPECT_EQ(client.RefreshLock(L"opaquelocktoken:mine"), 412);
    EXPECT_EQ(client.RefreshLock(L"opaquelocktoken:mine"), 423);
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].method, "LOCK");
    EXPECT_EQ(requests[0].Header("Timeout"), "Infinite");
    // The full address of the resource stands before the list, unlike in an upload, where the list
    // stands alone.
    EXPECT_EQ(requests[0].Header("If"), "<" + Peer().Url("/dav/doc.pdf") + ">(<opaquelocktoken:mine>)");
    // A LOCK without a body asks to refresh an existing lock; with one it would ask for a new
    // lock.
    EXPECT_EQ(requests[0].body, "");
}

TEST_F(WebDavPeerTest, AnUnlockNamesTheTokenAndARefusalIsRaised)
{
    CWebDav client;
    Prepare(client, {Status("204", "No Content"), Status("409", "Conflict")});
    client.UnLock(L"opaquelocktoken:mine");
    // A refused unlock is raised, whereas a refused lock or refresh returns its status.
    const RaisedError refused = RaisedBy([&] { client.UnLock(L"opaquelocktoken:mine"); });
    EXPECT_EQ(refused.code, WebDavClientErrorCode.load());
    EXPECT_EQ(refused.message, "Conflict");
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "UNLOCK");
    EXPECT_EQ(requests[0].Header("Depth"), "0");
    // The token is sent twice: Lock-Token names the lock to remove, and If makes the request
    // depend on that same lock.
    EXPECT_EQ(requests[0].Header("Lock-Token"), "<opaquelocktoken:mine>");
    EXPECT_EQ(requests[0].Header("If"), "(<opaquelocktoken:mine>)");
}
