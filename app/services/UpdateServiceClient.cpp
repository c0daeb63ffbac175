/*
 * Posts one request through libcurl and hands back the status and body. Post sets up a single easy
 * handle whose callbacks share a Transfer on its stack: Write gathers the reply there and Progress
 * watches the caller's cancel flag. The result is filled in only after a completed transfer, so
 * each earlier return leaves answered false and status at -1.
 */
#include "UpdateServiceClient.h"

#include <memory>

#include "GUI/QzCurlApi.h"
#include "GUI/QzCurlSetup.h"

namespace {

struct Transfer {
    const std::atomic<bool>& cancelled;
    std::string body;
    bool tooLarge = false;
};

// A short count stops the transfer.
size_t Write(char* data, size_t size, size_t count, void* transfer)
{
    auto* t = static_cast<Transfer*>(transfer);
    const size_t bytes = size * count;
    // The limit itself still fits: a body of exactly 1048576 bytes is kept, and one byte more ends
    // the transfer.
    if (t->body.size() + bytes > UpdateServiceClient::kLargestReply) {
        t->tooLarge = true;
        return 0;
    }
    t->body.append(data, bytes);
    return bytes;
}

int Progress(void* transfer, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A non-zero result makes libcurl abort the transfer, so cancelling works even while no data
    // arrives.
    return static_cast<Transfer*>(transfer)->cancelled ? 1 : 0;
}

}  // namespace

UpdateServiceReply UpdateServiceClient::Post(const UpdateServiceOptions& options, const std::string& body,
                                             const std::atomic<bool>& cancelled)
{
    UpdateServiceReply reply;
    const QzCurlApi& curl = QzCurl();
    std::unique_ptr<CURL, void (*)(CURL*)> handle(curl.easyInit(), curl.easyCleanup);
    if (!handle) return reply;
    CURL* h = handle.get();
    const std::string url = options.Url();
    // libcurl only reads the header list, so its nodes can be our own.
    std::string contentType = "Content-Type: text/xml";
    std::string soapAction = std::string("SOAPAction: ") + kNamespace + kOperation;
    // A header name without a value takes out the "Expect: 100-continue" that libcurl may add to
    // larger posts and then wait on.
    std::string noExpect = "Expect:";
    curl_slist third{noExpect.data(), nullptr};
    curl_slist second{soapAction.data(), &third};
    curl_slist headers{contentType.data(), &second};
    Transfer transfer{cancelled, {}};
    curl.easySetopt(h, CURLOPT_URL, url.c_str());
    // The update service's own certificates, when it has them, are the only ones it trusts.
    QzCurlSetup{.protocols = "https",
                .connectTimeoutMs = options.timeoutMs,
                .totalTimeoutMs = options.timeoutMs,
                .certificates = options.trustedCertificates.c_str(),
                .certificatesOnly = true}
        .ApplyTo(h);
    curl.easySetopt(h, CURLOPT_POST, 1L);
    // libcurl keeps only the pointer, so the body must outlive easyPerform. The explicit size
    // below spares it from looking for a terminating zero.
    curl.easySetopt(h, CURLOPT_POSTFIELDS, body.data());
    curl.easySetopt(h, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl.easySetopt(h, CURLOPT_HTTPHEADER, &headers);
    curl.easySetopt(h, CURLOPT_WRITEFUNCTION, &Write);
    curl.easySetopt(h, CURLOPT_WRITEDATA, &transfer);
    // libcurl calls the progress function only while NOPROGRESS is 0.
    curl.easySetopt(h, CURLOPT_NOPROGRESS, 0L);
    curl.easySetopt(h, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl.easySetopt(h, CURLOPT_XFERINFODATA, &transfer);
    // The flag is read once more because it may have been set after the last progress call; a
    // reply that came in anyway is then discarded.
    if (curl.easyPerform(h) != CURLE_OK || transfer.tooLarge || cancelled) return reply;
    reply.answered = true;
    curl.easyGetinfo(h, CURLINFO_RESPONSE_CODE, &reply.status);
    reply.body = std::move(transfer.body);
    return reply;
}
