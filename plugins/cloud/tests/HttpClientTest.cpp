/*
 * Drives the HTTP client against the shared fake service. A test scripts a reply, sends through
 * CQzWinInet or QzHttpSend, then compares both the client's result and what the service says it
 * received. The fake, the cookie store and the trusted certificates outlive a single test, so the
 * fixture resets them around each one.
 */
#include <gtest/gtest.h>

#include <curl/curl.h>

#include <thread>

#include "cloud/Common/CQzCookieStore.h"
#include "cloud/Common/CQzTransferCancel.h"
#include "cloud/Common/CQzWinInet.h"
#include "FakeCloudService.h"
#include "cloud/Common/QzHttpExchange.h"

namespace {

// Widens byte by byte, which is right for ASCII only; the addresses built here contain nothing
// else.
std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

class HttpClient : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake.Reset();
        // A cookie left by an earlier test would otherwise travel with the next one's requests.
        CQzCookieStore::Process().Clear();
    }
    // The setting is global, not held by one client. TearDown also runs after a failed ASSERT has
    // ended a test early.
    void TearDown() override { QzSetHttpTrustedCertificates(""); }

    // Hands back the client's own result: 1 for success, 0 for an error status or a failed
    // transfer.
    int Post(CQzWinInet& client, const std::string& path, const std::string& body = "a=b")
    {
        return client.SendHttpRequest(Wide(fake.ApiUrl() + path), body.data(), body.size());
    }

    FakeCloudService& fake = SharedFakeCloudService();
};

}  // namespace

TEST_F(HttpClient, StatusesDecideSuccessAndWhetherTheBodyIsKept)
{
    struct Case {
        int status;
        std::string body;
        int result;
        std::string kept;
    };
    // There are three outcomes. 200 and 204 succeed and keep the body; 302, 404 and 499 fail but
    // keep it, so callers can read the details; 500 and 503 fail and drop it. 499 sits right at
    // the edge.
    const Case cases[] = {
        {200, "", 1, ""},
        {204, "", 1, ""},
        {200, R"({"status":"200"})", 1, R"({"status":"200"})"},
        {302, R"({"moved":1})", 0, R"({"moved":1})"},
        {404, R"({"status":"404","detail":"gone"})", 0, R"({"status":"404","detail":"gone"})"},
        {499, "x", 0, "x"},
        {500, R"({"detail":"down"})", 0, ""},
        {503, R"({"detail":"busy"})", 0, ""},
    };
    for (const Case& c : cases) {
        fake.Reply("POST", "/status", c.status, c.body);
        // A fresh client for each case, so no status or body can carry over from the one before.
        CQzWinInet client;
        EXPECT_EQ(Post(client, "/status"), c.result) << c.status;
        EXPECT_EQ(client.GetStatusCode(), c.status);
        EXPECT_EQ(client.GetResponse(), c.kept) << c.status;
        EXPECT_EQ(client.GetResponseLength(), c.kept.size());
    }
    fake.Reply("POST", "/status", 404, "{}");
    CQzWinInet client;
    Post(client, "/status");
    EXPECT_EQ(client.GetReason(), "Not Found");
}

TEST_F(HttpClient, APostCarriesItsContentTypeTheCallersHeadersInOrderAndItsBody)
{
    CQzWinInet client;
    // The lines are separated by CRLF, and the last one has none after it.
    client.SetExtraHeaders(L"api_key: k1\r\nproduct_version: 9.0.0.0\r\nInstall_source: NULL\r\ncomputerid: C0");
    fake.Reply("POST", "/v1/users", 200, "{}");
    EXPECT_EQ(Post(client, "/v1/users", "username=a%40b.cd&name=NULL"), 1);
    const std::vector<ReceivedRequest> requests = fake.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const ReceivedRequest& r = requests[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.target, "/v1/users");
    EXPECT_EQ(r.body, "username=a%40b.cd&name=NULL");
    EXPECT_EQ(r.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(r.Header("User-Agent"), "Mozilla/4.0 (compatible; MSIE 6.0;Windows NT 5.1)");
    // libcurl adds an Expect header to some posts by itself; none may show up here.
    EXPECT_FALSE(r.HasHeader("Expect"));
    std::vector<std::string> order;
    // Picks out the caller's four headers, so that those added by the client or the library do not
    // disturb the comparison of the order.
    for (const auto& [name, value] : r.headers)
        if (name == "api_key" || name == "product_version" || name == "Install_source" || name == "computerid")
            order.push_back(name + "=" + value);
    EXPECT_EQ(order, (std::vector<std::string>{"api_key=k1", "product_version=9.0.0.0", "Install_source=NULL", "computerid=C0"}));
}

TEST_F(HttpClient, AGetSendsItsBodyAsTheQueryAndNoContentType)
{
    CQzWinInet client;
    client.SetGetFlag(CQzWinInet::kGetRequest);
    EXPECT_EQ(client.SendHttpRequest(Wide(fake.ApiUrl() + "/v1/validate"), nullptr, 0), 1);
    const std::string query = "username=u&locale=en";
    // With a GET the bytes go after a question mark in the address. The request before it had no
    // bytes, and its target stays free of one.
    client.SendHttpRequest(Wide(fake.ApiUrl() + "/app/resend_confirmation"), query.data(), query.size());
    const std::vector<ReceivedRequest> requests = fake.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/v1/validate");
    EXPECT_FALSE(requests[0].HasHeader("Content-Type"));
    EXPECT_EQ(requests[1].target, "/app/resend_confirmation?username=u&locale=en");
}

TEST_F(HttpClient, ContentTypesAndOverlongHeaders)
{
    CQzWinInet pdf;
    pdf.SetContentTypeIndex(1);
    EXPECT_EQ(pdf.GetContentTypeHeader(), L"Content-Type: application/pdf");
    Post(pdf, "/any");
    CQzWinInet own;
    own.SetContentTypeIndex(CQzWinInet::kCallerContentType);
    EXPECT_EQ(own.GetContentTypeHeader(), L"");
    own.SetExtraHeaders(L"\r\nContent-Type: multipart/form-data; Boundary=XYZ\r\n");
    Post(own, "/any");
    CQzWinInet none;
    none.SetContentTypeIndex(CQzWinInet::kCallerContentType);
    Post(none, "/any");
    // Content type line and caller's lines together must stay below the limit.
    const size_t room = CQzWinInet::kMostHeaderCharacters - CQzWinInet().GetContentTypeHeader().size();
    CQzWinInet overlong;
    // "X-Long: " takes 8 characters, so room - 8 more make a line of exactly room characters.
    // Together with the content type line that reaches the limit and is too much. The next client
    // uses room - 9, one character less, and fits.
    overlong.SetExtraHeaders(L"X-Long: " + std::wstring(room - 8, L'x'));
    Post(overlong, "/any");
    CQzWinInet fits;
    fits.SetExtraHeaders(L"X-Long: " + std::wstring(room - 9, L'x'));
    Post(fits, "/any");
    const std::vector<ReceivedRequest> requests = fake.Requests();
    // The overlong request arrives as well; it only loses the caller's lines.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/pdf");
    EXPECT_EQ(requests[1].Header("Content-Type"), "multipart/form-data; Boundary=XYZ");
    EXPECT_FALSE(requests[2].HasHeader("Content-Type"));
    EXPECT_FALSE(requests[3].HasHeader("X-Long"));
    EXPECT_TRUE(requests[4].HasHeader("X-Long"));
}

TEST_F(HttpClient, CookiesTheServiceSetsGoBackAndRepeatedHeadersAreJoined)
{
    fake.Reply("POST", "/v1/login", 200, "{}",
               {{"Set-Cookie", "rememberme=\"T\"; Path=/"}, {"Set-Cookie", "PLAY_SESSION=p; Path=/"},
                {"X-Multi", "a"}, {"X-Multi", "b"}});
    CQzWinInet login;
    EXPECT_EQ(Post(login, "/v1/login"), 1);
    const std::string* joined = nullptr;
    for (const auto& [name, value] : login.GetResponseHeaders())
        if (name == "X-Multi") joined = &value;
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(*joined, "a, b");
    CQzWinInet next;
    next.SetGetFlag(CQzWinInet::kGetRequest);
    next.SendHttpRequest(Wide(fake.ApiUrl() + "/v1/validate"), nullptr, 0);
    const std::vector<ReceivedRequest> requests = fake.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // The first request left before any cookie was set. The second returns both in the order they
    // came, without the Path attribute, and to another address path because Path=/ covers it.
    EXPECT_FALSE(requests[0].HasHeader("Cookie"));
    EXPECT_EQ(requests[1].Header("Cookie"), "rememberme=\"T\"; PLAY_SESSION=p");
}

TEST_F(HttpClient, CertificatesAreAlwaysVerified)
{
    const std::wstring trustedName = Wide(fake.TlsUrl() + "/v1/validate");
    // Reaches the same listener by name instead of by address. Even with the authority trusted,
    // this must fail, because the name does not match the certificate.
    const std::wstring otherName = L"https://localhost:" + std::to_wstring(fake.TlsPort()) + L"/v1/validate";
    CQzWinInet unknownAuthority;
    unknownAuthority.SetGetFlag(CQzWinInet::kGetRequest);
    // Must run before the authority is installed below, since it expects the same certificate to
    // be refused.
    EXPECT_EQ(unknownAuthority.SendHttpRequest(trustedName, nullptr, 0), 0);
    EXPECT_EQ(unknownAuthority.GetTransportCode(), CURLE_PEER_FAILED_VERIFICATION);
    EXPECT_FALSE(unknownAuthority.GetError().empty());

    QzSetHttpTrustedCertificates(fake.CertificateAuthority());
    CQzWinInet trusted;
    trusted.SetGetFlag(CQzWinInet::kGetRequest);
    EXPECT_EQ(trusted.SendHttpRequest(trustedName, nullptr, 0), 1);
    CQzWinInet wrongName;
    wrongName.SetGetFlag(CQzWinInet::kGetRequest);
    EXPECT_EQ(wrongName.SendHttpRequest(otherName, nullptr, 0), 0);
    EXPECT_EQ(wrongName.GetTransportCode(), CURLE_PEER_FAILED_VERIFICATION);
    // Only the request over the verified connection reached the service.
    EXPECT_EQ(fake.Requests().size(), 1u);
}

TEST_F(HttpClient, AClosedPortAndAStalledServerFailWithinTheTimeOuts)
{
    CQzWinInet closed;
    EXPECT_EQ(closed.SendHttpRequest(L"http://127.0.0.1:" + std::to_wstring(ClosedLoopbackPort()) + L"/v1/login", "a", 1), 0);
    EXPECT_EQ(closed.GetTransportCode(), CURLE_COULDNT_CONNECT);

    fake.Stall("POST", "/v1/login");
    CQzWinInet stalled;
    // The reply never comes, so only a time-out can end this request; short ones keep the test
    // quick.
    stalled.SetTimeouts(100, 100, 100);
    EXPECT_EQ(Post(stalled, "/v1/login"), 0);
    EXPECT_EQ(stalled.GetTransportCode(), CURLE_OPERATION_TIMEDOUT);
    EXPECT_EQ(stalled.GetResponseLength(), 0u);
}

TEST_F(HttpClient, CancellingEndsARunningTransferAndRefusesNewOnes)
{
    fake.Stall("POST", "/v1/login");
    CQzTransferCancel cancel;
    CQzWinInet client;
    client.SetCancel(&cancel);
    // Neither of the client's results, so the 0 checked later must come from the thread.
    int result = -1;
    // Post blocks in this thread because the reply is stalled. The loop waits until the service
    // has seen the request, so that Cancel meets a running transfer and not one still to start.
    std::thread request([&] { result = Post(client, "/v1/login"); });
    while (fake.Requests().empty()) std::this_thread::yield();
    cancel.Cancel();
    request.join();
    EXPECT_EQ(result, 0);
    CQzWinInet later;
    // The cancel object stays cancelled after its first use, so a new client that shares it sends
    // nothing.
    later.SetCancel(&cancel);
    EXPECT_EQ(Post(later, "/v1/users"), 0);
    // The loop above has already read the stalled request, and there was no Reset since. The check
    // therefore also relies on reading the requests taking them off the service's list.
    EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(HttpClient, OnlyHttpAndHttpsAddressesAreSent)
{
    CQzWinInet client;
    EXPECT_EQ(client.SendHttpRequest(L"ftp://127.0.0.1/x", nullptr, 0), 0);
    EXPECT_EQ(client.SendHttpRequest(L"not an address", nullptr, 0), 0);
    QzHttpRequest request;
    request.method = "PROPFIND";
    request.url = fake.ApiUrl() + "/dav";
    request.headers = {{"Depth", "0"}};
    request.body = "<x/>";
    QzHttpResponse response;
    // True here means that the exchange took place, whatever its status, unlike SendHttpRequest,
    // which gives 0 for a 404.
    EXPECT_TRUE(QzHttpSend(request, response));
    EXPECT_EQ(response.status, 404);
    const std::vector<ReceivedRequest> requests = fake.Requests();
    // One request in all, so the two refused addresses never reached the service.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "PROPFIND");
    EXPECT_EQ(requests[0].Header("Depth"), "0");
    EXPECT_EQ(requests[0].body, "<x/>");
}
