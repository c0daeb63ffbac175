// What QzCurlSetup lets a transfer do, over a loopback server.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GUI/QzCurlApi.h"
#include "GUI/QzCurlSetup.h"
#include "LoopbackHttpServer.h"

namespace {

struct Outcome {
    CURLcode code;
    long status;
};

// libcurl takes any result other than the full byte count as a write error and ends the transfer,
// so the discarded bytes must still be counted.
size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

Outcome Fetch(const std::string& url, const QzCurlSetup& setup)
{
    const QzCurlApi& curl = QzCurl();
    std::unique_ptr<CURL, void (*)(CURL*)> handle(curl.easyInit(), curl.easyCleanup);
    if (!handle) return {CURLE_FAILED_INIT, 0};
    curl.easySetopt(handle.get(), CURLOPT_URL, url.c_str());
    setup.ApplyTo(handle.get());
    curl.easySetopt(handle.get(), CURLOPT_WRITEFUNCTION, &Discard);
    // The status starts at 0 and is read even after a failed transfer, since a reply's header may
    // have arrived before the failure.
    Outcome outcome{curl.easyPerform(handle.get()), 0};
    curl.easyGetinfo(handle.get(), CURLINFO_RESPONSE_CODE, &outcome.status);
    return outcome;
}

TEST(CurlSetup, RedirectsProtocolsAndTimeOutsAreTheClientsChoice)
{
    LoopbackHttpServer server;
    // An empty setup follows no redirects, so the 302 itself comes back. In the stalled case the
    // header arrives but the body does not finish in 300 ms, which is why a timeout goes together
    // with status 200; a refused protocol never reaches the server and leaves 0.
    const struct {
        const char* what;
        std::string path;
        QzCurlSetup setup;
        CURLcode code;
        long status;
    } cases[] = {
        {"a redirect handed back", "/moved", {}, CURLE_OK, 302},
        {"a redirect followed", "/moved", {.redirects = 5}, CURLE_OK, 200},
        {"a protocol not allowed", "/200", {.protocols = "https"}, CURLE_UNSUPPORTED_PROTOCOL, 0},
        {"a reply that stops coming", "/stall/100000/slow", {.totalTimeoutMs = 300}, CURLE_OPERATION_TIMEDOUT, 200},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Fetch(server.Url(c.path), c.setup);
        EXPECT_EQ(outcome.code, c.code) << c.what;
        EXPECT_EQ(outcome.status, c.status) << c.what;
    }
}

}  // namespace
