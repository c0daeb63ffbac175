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
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/ASTable.h"

namespace {

using Reply = ScriptedHttpPeer::Reply;

std::string Text(int id)
{
    std::wstring text;
    WebDavFindString(id, text);
    return std::string(text.begin(), text.end());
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
        {true, Status("412", "Precondition Failed"), 412, Text(1012) + "\n412"},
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
    EXPECT_EQ(m_data.state, kDavStateReadOnly);
    ASSERT_EQ(Methods(requests), (std::vector<std::string>{"LOCK", "PUT", "UNLOCK"}));
    EXPECT_NE(requests[1].Header("If").find("opaquelocktoken:short"), std::string::npos);

    requests = Run(&WebDavPutFile, {locked, Status("500", "Internal Server Error"), Status("204", "No Content")});
    EXPECT_NE(m_data.result, 0);
    EXPECT_EQ(MessageOf(m_data.result).rfind(Text(1006) + "\n", 0), 0u);
    EXPECT_EQ(Methods(requests), (std::vector<std::string>{"LOCK", "PUT", "UNLOCK"}));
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
