// The update check's exchange without windows: the request body, reading replies, and the
// HTTPS exchange with the loopback fake (trusted, refused, stalled, untrusted, cancelled).
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>

#include "services/CVxUpdateManager.h"
#include "FakeUpdateService.h"
#include "HostOnlineEnvironment.h"
#include "services/UpdateServiceClient.h"
#include "Converters/QzText.h"

namespace {

// The time-out of the tests: long enough for a loopback answer, short enough to wait for.
constexpr long kTestTimeoutMs = 400;

// A loopback port where nothing listens.
int ClosedPort()
{
    // Binding makes the system assign a port, and closing the socket gives it back. Since listen
    // is not called, a connection to that port is refused instead of waiting.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0, which asks the system to pick a free one.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // Writes the port the system chose back into the address; until then it still reads 0.
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    // The address holds the port in network byte order, so it is converted before it is put into a
    // host string.
    return ntohs(address.sin_port);
}

TEST(UpdateRequest, TheBodyIsOneEnvelopeWithTheTwelveValuesEscaped)
{
    // The values are positional, in the order of the elements below, from the main version number
    // to the installer source. The last one holds characters that XML reserves.
    const CVxUpdateManager::RequestValues values{L"9",   L"0",      L"1",     L"2",  L"EN",          L"0",
                                                 L"VPPOCR", L"64",   L"ABC",   L"DEF", L"3", L"a<b>&c"};
    // Compared as a whole, so element order, namespaces and even the blank before the body count.
    // Each reserved character is escaped exactly once: "a<b>&c" becomes "a&lt;b&gt;&amp;c", with
    // no ampersand escaped a second time.
    EXPECT_EQ(CVxUpdateManager::RequestBody(values),
              L"<soap:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              L"xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"> "
              L"<soap:Body><NewUpdateCall xmlns=\"http://www.veloxzenit.com/updateservice/\">"
              L"<sMainNumber>9</sMainNumber><sMinorNumber>0</sMinorNumber><sPatchNumber>1</sPatchNumber>"
              L"<sSubPatchNumber>2</sSubPatchNumber><sLanguage>EN</sLanguage><sType>0</sType>"
              L"<sProduct>VPPOCR</sProduct><sArchitecture>64</sArchitecture><sID>ABC</sID><sProcessor>DEF</sProcessor>"
              L"<sInterval>3</sInterval><sInstallerSource>a&lt;b&gt;&amp;c</sInstallerSource>"
              L"</NewUpdateCall></soap:Body></soap:Envelope>");
}

TEST(UpdateReply, OffersAreReadFromTheReplyDocument)
{
    struct Case {
        // An empty string in the expected values stands for a value the reply does not have.
        std::string document;
        bool read;
        const wchar_t *update, *updateVersion, *upgrade, *upgradeVersion, *updateDetails, *upgradeDetails;
    };
    // The first case gives details once escaped and once as CDATA, and both must come out as the
    // same kind of markup. A reply without offers still counts as read, while one that declares a
    // document type with an entity is refused, as is text that is not XML.
    const Case cases[] = {
        {FakeUpdateService::Reply("<update version=\"9.0.5.9\">https://dl.example/setup</update>"
                                  "<upgrade version=\"10.0\">https://www.example/ten</upgrade>"
                                  "<details action=\"update\">&lt;p&gt;fixes&lt;/p&gt;</details>"
                                  "<details action=\"upgrade\"><![CDATA[<h1>Ten</h1>]]></details>"),
         true, L"https://dl.example/setup", L"9.0.5.9", L"https://www.example/ten", L"10.0", L"<p>fixes</p>",
         L"<h1>Ten</h1>"},
        // No version attribute; the second details of one action wins; other actions are ignored.
        {FakeUpdateService::Reply("<update>https://dl.example/a</update><details action=\"update\">one</details>"
                                  "<details action=\"Update\">case</details><details action=\"update\">two</details>"),
         true, L"https://dl.example/a", L"", L"", L"", L"two", L""},
        {FakeUpdateService::Reply(""), true, L"", L"", L"", L"", L"", L""},
        {"<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaa\">]><r><update>&a;</update></r>", false, L"", L"", L"",
         L"", L"", L""},
        {"not xml at all", false, L"", L"", L"", L"", L"", L""},
    };
    for (const Case& test : cases) {
        // A new manager for each case, so that no offer from an earlier reply can show through.
        CVxUpdateManager manager({});
        EXPECT_EQ(manager.ReadReply(test.document), test.read) << test.document;
        std::wstring text;
        // The getter fills text and returns whether the value is present. It runs before this
        // body, being the argument, so text is current. When it returns false, text may still hold
        // the previous value, and an empty string is used instead.
        const auto field = [&text](bool present) { return present ? text : std::wstring(); };
        EXPECT_EQ(field(manager.GetUpdateURL(text)), test.update);
        EXPECT_EQ(field(manager.GetUpdateVersion(text)), test.updateVersion);
        EXPECT_EQ(field(manager.GetUpgradeURL(text)), test.upgrade);
        EXPECT_EQ(field(manager.GetUpgradeVersion(text)), test.upgradeVersion);
        EXPECT_EQ(field(manager.GetUpdateDetails(text)), test.updateDetails);
        EXPECT_EQ(field(manager.GetUpgradeDetails(text)), test.upgradeDetails);
        // The first character of an empty string is the terminating zero, so this is true when
        // either address is present. Versions and details alone make no offer.
        EXPECT_EQ(manager.HasOffer(), *test.update || *test.upgrade);
    }
}

class UpdateExchange : public ::testing::Test {
protected:
    // The flag is passed by reference, so the client can look at it while the exchange goes on,
    // and it must outlive the call.
    static UpdateServiceReply Post(const UpdateServiceOptions& options, const std::atomic<bool>& cancelled = kGoOn)
    {
        return UpdateServiceClient::Post(options, "<soap:Envelope/>", cancelled);
    }
    // Static, so the default argument above refers to an object that lasts as long as the program.
    static inline const std::atomic<bool> kGoOn = false;
};

TEST_F(UpdateExchange, TheRequestGoesOutAsSoapAndTheReplyComesBack)
{
    FakeUpdateService service(online::Scratch());
    // Checked first, so that a fake that could not open its port is not mistaken for a fault of
    // the client.
    ASSERT_TRUE(service.IsListening());
    service.SetReply(FakeUpdateService::Reply("<update>https://dl.example/a</update>"));
    const UpdateServiceReply reply = Post(service.Options());
    EXPECT_TRUE(reply.answered);
    EXPECT_EQ(reply.status, 200);
    // The body is returned unparsed, exactly as the service sent it.
    EXPECT_EQ(reply.body, FakeUpdateService::Reply("<update>https://dl.example/a</update>"));
    const std::vector<RecordedUpdateRequest> requests = service.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/updateservice.asmx");
    EXPECT_EQ(requests[0].contentType, "text/xml");
    // The action is the namespace of the request followed by the name of the call.
    EXPECT_EQ(requests[0].soapAction, "http://www.veloxzenit.com/updateservice/NewUpdateCall");
    EXPECT_EQ(requests[0].body, "<soap:Envelope/>");
}

TEST_F(UpdateExchange, AnErrorStatusIsPassedOn)
{
    FakeUpdateService service(online::Scratch(), FakeUpdateService::Mode::Answer, 500);
    const UpdateServiceReply reply = Post(service.Options());
    // Answered means that a reply came back, not that it was a good one; the caller has to look at
    // the status as well.
    EXPECT_TRUE(reply.answered);
    EXPECT_EQ(reply.status, 500);
}

TEST_F(UpdateExchange, NoAnswerFromAStalledRefusingOrUntrustedServerOrOnceCancelled)
{
    FakeUpdateService stalled(online::Scratch(), FakeUpdateService::Mode::Stall);
    FakeUpdateService answering(online::Scratch());
    UpdateServiceOptions refused = answering.Options(kTestTimeoutMs);
    refused.host = "127.0.0.1:" + std::to_string(ClosedPort());
    UpdateServiceOptions untrusted = answering.Options(kTestTimeoutMs);
    // The service itself is willing to answer; what fails is the check of its certificate.
    untrusted.trustedCertificates.clear();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(Post(stalled.Options(kTestTimeoutMs)).answered);
    // Ten times the time-out of 400 ms: wide enough for a slow machine, yet enough to show that
    // the stalled exchange is cut short.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
    // The request did arrive, so the missing answer is due to the time-out and not to a failed
    // connection.
    EXPECT_EQ(stalled.Requests().size(), 1u);
    EXPECT_FALSE(Post(refused).answered);
    EXPECT_FALSE(Post(untrusted).answered);
    // Neither exchange got as far as sending its request to this service.
    EXPECT_TRUE(answering.Requests().empty());
    // Set before the call, so even a service that would answer must yield no answer.
    const std::atomic<bool> cancelled = true;
    EXPECT_FALSE(Post(answering.Options(kTestTimeoutMs), cancelled).answered);
}

TEST(UpdateServiceSettings, TheHostComesFromTheSettingsWhenItIsAHost)
{
    online::ClearSettings();
    // With nothing configured, the built-in host is used, over HTTPS and with a fixed path.
    EXPECT_EQ(UpdateServiceOptions::FromSettings().Url(), "https://update.veloxzenit.com/updateservice.asmx");
    online::SetMachineSetting(L"UpdateServiceHost", L"updates.example.org");
    EXPECT_EQ(UpdateServiceOptions::FromSettings().host, "updates.example.org");
    // The user's setting takes precedence over the machine's, which is still in place, and may
    // include a port.
    online::SetUserSetting(L"UpdateServiceHost", L"127.0.0.1:8443");
    EXPECT_EQ(UpdateServiceOptions::FromSettings().Url(), "https://127.0.0.1:8443/updateservice.asmx");
    // A slash and a question mark do not belong in a host, so the value is dropped. The result is
    // the default host, not the machine's setting, although that one is still valid.
    online::SetUserSetting(L"UpdateServiceHost", L"evil.example/x?");
    EXPECT_EQ(UpdateServiceOptions::FromSettings().host, UpdateServiceOptions::kDefaultHost);
    // The settings are shared by the whole process, so they are cleared for the tests that follow.
    online::ClearSettings();
}

}  // namespace
