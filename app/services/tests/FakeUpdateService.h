// The update service's fake (fakes/update_service.py) on a loopback port, with a certificate
// made for it at test time; tests trust it by naming the certificate in the service options.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ProgramProcess.h"
#include "services/UpdateServiceOptions.h"

struct RecordedUpdateRequest {
    std::string path;
    std::string contentType;
    std::string soapAction;
    std::string body;
};

class FakeUpdateService {
public:
    enum class Mode { Answer, Stall };

    // folder: a private folder of the test.
    FakeUpdateService(const std::filesystem::path& folder, Mode mode = Mode::Answer, int status = 200);

    // The options that reach this fake and trust its certificate.
    UpdateServiceOptions Options(long timeoutMs = 5000) const;
    void SetReply(const std::string& document) const;
    std::vector<RecordedUpdateRequest> Requests() const;
    bool IsListening() const { return m_port > 0; }

    // A SOAP reply document whose response element holds the given elements.
    static std::string Reply(const std::string& elements);

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_reply;
    std::filesystem::path m_requests;
    std::unique_ptr<ProgramProcess> m_process;
    int m_port = 0;
};
