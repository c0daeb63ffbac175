// One exchange with the update service: the SOAP request posted over HTTPS with the certificate
// and host name checked, the reply's status and body. Runs on the calling (worker) thread and
// ends with the time-out, when cancelled, or when the reply grows beyond a sane size.
#pragma once

#include <atomic>
#include <string>

#include "UpdateServiceOptions.h"

struct UpdateServiceReply {
    // The request went out and an answer came back.
    bool answered = false;
    long status = -1;
    std::string body;
};

class UpdateServiceClient {
public:
    static constexpr const char* kNamespace = "http://www.veloxzenit.com/updateservice/";
    static constexpr const char* kOperation = "NewUpdateCall";
    static constexpr size_t kLargestReply = 1 << 20;

    static UpdateServiceReply Post(const UpdateServiceOptions& options, const std::string& body,
                                   const std::atomic<bool>& cancelled);
};
