// The WebDAV jobs against a scripted peer: what an upload does with and without the plug-in's
// lock, every upload that does not happen being a failure with the words the user sees, and the
// words of a failed open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "webdav/DavCapabilities.h"
#include "DavPeerEnvironment.h"
#include "DavPeerReplies.h"
#include "DavTestFile.h"
#include "webdav/WebDavJobData.h"
#include "webdav/WebDavStrings.h"
#include "webdav/WebDavSupport.h"
#include "Converters/CASText2CT.h"
#include "Utf8.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/ASTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

using Reply = ScriptedHttpPeer::Reply;

std::string Text(int id)
{
    std::wstring text;
    WebDavFindString(id, text);
    return std::string(text.begin(), text.end());
}

// The plug-in's text with its "%s" replaced.
std::string Text(int id, const std::string& argument)
{
    std::string text = Text(id);
    text.replace(text.find("%s"), 2, argument);
    return text;
}

// The questions the jobs asked, and the answer each gets (1 Yes, 2 No).
std::vector<std::string> gQuestions;
ASInt32 gAnswer = 1;

ASInt32 Answer(AVAlertParams* params)
{
    const CASText2CT text(params->message);
    gQuestions.push_back(vx::Utf8::FromWide(text.Get() ? text.Get() : L"", vx::Utf8Policy::Replace));
    return gAnswer;
}

std::string MessageOf(ASErrorCode code)
{
    char text[1024] = {};
    VX_ENTRY(gASHFT, AS_GetErrorString)(code, text, sizeof text);
    return text;
}

class WebDavJobsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DavPeerEnvironment::Peer().Started());
        m_path = DavPeerEnvironment::PathOf(DavPeerEnvironment::Peer().Url("/dav/doc.pdf"));
        m_data.pathname = &m_path;
        m_data.fileHandle = m_file.Descriptor();
        DavPeerEnvironment::Core().SetHostEntry(AVAlertWithParams_Internal_Slot, &Answer);
        gQuestions.clear();
        gAnswer = 1;
    }

    std::vector<ScriptedHttpPeer::Request> Run(void (*job)(void*), const std::vector<Reply>& replies)
    {
        EXPECT_TRUE(DavPeerEnvironment::Peer().Script(replies));
        job(&m_data);
        return DavPeerEnvironment::Peer().Requests();
    }

    static std::vector<std::string> Methods(const std::vector<ScriptedHttpPeer::Request>& requests)
    {
        std::vector<std::string> methods;
        for (const auto& request : requests) methods.push_back(request.method);
        return methods;
    }

    DavTestFile m_file{"%PDF-1.7 edited"};
    DavPathName m_path;
    WebDavJobData m_data;
};

const std::string kToken = "opaquelocktoken:held";

TEST_F(WebDavJobsTest, UnderTheHeldLockAnUploadRefreshesItFirstWhateverTheDocumentShows)
{
    m_data.locktoken = std::wstring(kToken.begin(), kToken.end());
    m_data.capabilities = kDavCapAll;
    m_data.state = 7;  // a message still shown after a save that kept it
    const auto requests = Run(&WebDavPutFile, {Status("200", "OK"), Status("204", "No Content")});
    EXPECT_EQ(m_data.result, 0);
    EXPECT_EQ(m_data.state, kDavStateNone);
    ASSERT_EQ(Methods(requests), (std::vector<std::string>{"LOCK", "PUT"}));
    EXPECT_NE(requests[1].Header("If").find(kToken), std::string::npos);
    EXPECT_EQ(requests[1].body, "%PDF-1.7 edited");
}

TEST_F(WebDavJobsTest, AnUploadThatARefusedLockStopsIsAFailedUploadWithTheStatesWords)
{
    struct Case {
        bool held;
        Reply refusal;
        ASInt32 state;
        std::string words;
    };
    const std::vector<Case> cases = {
        {true, Status("423", "Locked"), kDavStateLockedOnSave, Text(1014)},
        {true, Status("412", "Precondition Failed"), 412, Text(1035, "412 Precondition Failed")},
        {false, Status("423", "Locked"), kDavStateLockedOnSave, Text(1014)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        m_data.locktoken.reset();
        if (c.held) m_data.locktoken = std::wstring(kToken.begin(), kToken.end());
        m_data.capabilities = kDavCapAll;
        m_data.state = -1;
        const auto requests = Run(&WebDavPutFile, {c.refusal});
        EXPECT_NE(m_data.result, 0) << "the save must fail";
        EXPECT_EQ(MessageOf(m_data.result), c.words);
        EXPECT_EQ(m_data.state, c.state);
        EXPECT_EQ(Methods(requests), std::vector<std::string>{"LOCK"}) << "nothing was uploaded";
    }
}

TEST_F(WebDavJobsTest, WithoutALockAnUploadTakesAShortOneAndReleasesItEvenWhenThePutFails)
{
    m_data.capabilities = kDavCapAll;
    const Reply locked = Xml("200", "OK", LockDiscovery("D", {"opaquelocktoken:short"}));
    auto requests = Run(&WebDavPutFile, {locked, Status("201", "Created"), Status("204", "No Content")});
    EXPECT_EQ(m_data.result, 0);
    EXPECT_EQ(m_data.state, kDavStateNotLocked);
    ASSERT_EQ(Methods(requests), (std::vector<std::string>{"LOCK", "PUT", "UNLOCK"}));
    EXPECT_NE(requests[1].Header("If").find("opaquelocktoken:short"), std::string::npos);
    EXPECT_EQ(gQuestions, std::vector<std::string>{Text(1038)}) << "nothing told which version it replaced";

    // The server names no version: its bytes, the same as those sent, tell it is unchanged.
    requests = Run(&WebDavPutFile, {locked, Status("200", "OK"), Status("200", "OK", {}, "%PDF-1.7 edited"),
                                    Status("500", "Internal Server Error"), Status("204", "No Content")});
    EXPECT_NE(m_data.result, 0);
    EXPECT_EQ(MessageOf(m_data.result), Text(1041, "500 Internal Server Error"));
    EXPECT_EQ(Methods(requests), (std::vector<std::string>{"LOCK", "HEAD", "GET", "PUT", "UNLOCK"}));
    EXPECT_EQ(gQuestions.size(), 1u);
    EXPECT_FALSE(m_data.locktoken) << "the short lock is not the document's";
}

TEST_F(WebDavJobsTest, AServerWithoutLockingGetsTheUploadWithoutAToken)
{
    m_data.capabilities = kDavCapCompliant;
    const auto requests = Run(&WebDavPutFile, {Status("204", "No Content")});
    EXPECT_EQ(m_data.result, 0);
    EXPECT_EQ(m_data.state, kDavStateNoLocking);
    ASSERT_EQ(Methods(requests), std::vector<std::string>{"PUT"});
    EXPECT_EQ(requests[0].Header("If"), "");
}

// Without the plug-in's lock, an upload replaces only the version of the document it was fetched
// as, or asks first: No keeps the server's version and fails the save, Yes replaces it. Either
// way the short lock goes again.
TEST_F(WebDavJobsTest, WithoutItsLockAnUploadAsksBeforeReplacingAVersionChangedOnTheServer)
{
    const Reply locked = Xml("200", "OK", LockDiscovery("D", {"opaquelocktoken:short"}));
    const Reply changed = Status("412", "Precondition Failed"), unlocked = Status("204", "No Content");
    m_data.capabilities = kDavCapAll;

    m_data.version = {"\"v1\"", std::nullopt, std::nullopt};
    auto requests = Run(&WebDavPutFile, {locked, Status("204", "No Content", {{"ETag", "\"v2\""}}), unlocked});
    EXPECT_EQ(m_data.result, 0);
    EXPECT_TRUE(gQuestions.empty()) << "the server still held the version fetched";
    ASSERT_EQ(Methods(requests), (std::vector<std::string>{"LOCK", "PUT", "UNLOCK"}));
    EXPECT_EQ(requests[1].Header("If-Match"), "\"v1\"");
    EXPECT_EQ(m_data.version.etag, "\"v2\"") << "the next upload expects the version sent";

    gAnswer = 2;
    requests = Run(&WebDavPutFile, {locked, changed, unlocked});
    EXPECT_EQ(MessageOf(m_data.result), Text(1034));
    EXPECT_EQ(gQuestions, std::vector<std::string>{Text(1033)});
    ASSERT_EQ(Methods(requests), (std::vector<std::string>{"LOCK", "PUT", "UNLOCK"}));
    EXPECT_EQ(requests[1].Header("If-Match"), "\"v2\"");

    gAnswer = 1;
    requests = Run(&WebDavPutFile, {locked, changed, Status("204", "No Content", {{"ETag", "\"v4\""}}), unlocked});
    EXPECT_EQ(m_data.result, 0);
    ASSERT_EQ(Methods(requests), (std::vector<std::string>{"LOCK", "PUT", "PUT", "UNLOCK"}));
    EXPECT_EQ(requests[2].Header("If-Match"), "") << "replaced as the user asked";
    EXPECT_EQ(requests[2].body, "%PDF-1.7 edited");
    EXPECT_EQ(m_data.version.etag, "\"v4\"");

    // A server without locking: the same question, and a reply naming no version is asked for it.
    m_data.capabilities = kDavCapCompliant;
    requests = Run(&WebDavPutFile,
                   {changed, Status("201", "Created"), Status("200", "OK", {{"Last-Modified", "Tue, 01 Oct 2024 10:00:00 GMT"}})});
    EXPECT_EQ(m_data.result, 0);
    ASSERT_EQ(Methods(requests), (std::vector<std::string>{"PUT", "PUT", "HEAD"}));
    EXPECT_EQ(requests[0].Header("If-Match"), "\"v4\"");
    EXPECT_EQ(m_data.version.lastModified, "Tue, 01 Oct 2024 10:00:00 GMT");
}

// A lock granted without a token that can be sent back (none, one with a line break, one no
// server takes back, one with brackets inside beside a body that cannot be read) is said to be
// unusable; the save that follows takes no second lock.
TEST_F(WebDavJobsTest, ALockWithoutAUsableTokenIsSaidSoAndNoSecondLockIsTaken)
{
    const Reply options = Status("200", "OK", {{"DAV", "1,2"}, {"Allow", "OPTIONS, GET, PUT, LOCK, UNLOCK"}});
    const Reply supported = Xml("207", "Multi-Status", SupportedLock("D", "DAV:", {"exclusive"}));
    const std::vector<Reply> grants = {
        Xml("200", "OK", LockDiscovery("D", {})),
        Xml("200", "OK", LockDiscovery("D", {"opaquelocktoken:a\r\nb"})),
        Status("200", "OK", {{"Lock-Token", "<opaquelocktoken:" + std::string(100000, 'a') + ">"}},
               LockDiscovery("D", {})),
        // Brackets inside, and a body that cannot be read.
        Status("200", "OK", {{"Lock-Token", "<opaquelocktoken:a<b>c>"}}, "<D:prop xmlns:D=\"DAV:\"><D:lockdiscovery>"),
    };
    for (const Reply& grant : grants) {
        m_data = WebDavJobData{};
        m_data.pathname = &m_path;
        m_data.fileHandle = m_file.Descriptor();
        auto requests = Run(&WebDavInitForOpen, {options, Status("200", "OK", {{"Content-Length", "9"}}), supported, grant});
        EXPECT_EQ(m_data.result, 0);
        EXPECT_EQ(m_data.state, kDavStateLockUnusable);
        EXPECT_EQ(m_data.readOnly, kDavStateLockUnusable);
        EXPECT_EQ(Methods(requests).back(), "LOCK");

        requests = Run(&WebDavPutFile, {});
        EXPECT_EQ(MessageOf(m_data.result), Text(1032));
        EXPECT_TRUE(requests.empty()) << "no second lock, no upload";
    }
}

TEST_F(WebDavJobsTest, AMissingDocumentFailsTheOpenWithTheWebDavErrorAndTheNotFoundText)
{
    const Reply options = Status("200", "OK", {{"DAV", "1,2"}, {"Allow", "OPTIONS, LOCK, UNLOCK"}});
    const auto requests = Run(&WebDavInitForOpen, {options, Status("404", "Not Found")});
    EXPECT_EQ(MessageOf(m_data.result), Text(1006) + "\n" + Text(404));
    EXPECT_EQ(Methods(requests), (std::vector<std::string>{"OPTIONS", "HEAD"}));
    EXPECT_FALSE(m_data.locktoken);
}

TEST_F(WebDavJobsTest, AJobWithoutItsDataReportsABadParameter)
{
    WebDavJobData data;
    WebDavUnlockFile(&data);
    EXPECT_EQ(data.result, kVxErrBadParameter);
    data.pathname = &m_path;
    WebDavUnlockFile(&data);
    EXPECT_EQ(data.result, kVxErrBadParameter) << "an unlock needs the token";
    WebDavPutFile(nullptr);
}

}  // namespace
