// The fake cloud service (tests/fakes/cloud_service.py) started for a test program: its plain
// and TLS listeners, the storage endpoint, the test authority's certificate, scripted replies and
// the requests it received.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ScratchFolder.h"

struct ReceivedRequest {
    std::string listener;
    std::string method;
    std::string target;  // path and query
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The first header of that name (compared without regard to case); "" when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

class FakeCloudService {
public:
    FakeCloudService();
    ~FakeCloudService();
    FakeCloudService(const FakeCloudService&) = delete;
    FakeCloudService& operator=(const FakeCloudService&) = delete;

    std::string ApiUrl() const { return "http://127.0.0.1:" + std::to_string(m_apiPort); }
    std::string TlsUrl() const { return "https://127.0.0.1:" + std::to_string(m_tlsPort); }
    std::string StorageUrl() const { return "http://127.0.0.1:" + std::to_string(m_storagePort); }
    int TlsPort() const { return m_tlsPort; }
    const std::string& CertificateAuthority() const { return m_ca; }

    // The reply to method and path: status, body (raw text) and extra header lines.
    void Reply(const std::string& method, const std::string& path, int status, const std::string& body,
               const std::vector<std::pair<std::string, std::string>>& headers = {});
    // The same for the storage endpoint.
    void ReplyOnStorage(const std::string& method, const std::string& path, int status, const std::string& body);
    // Requests to method and path are read and never answered.
    void Stall(const std::string& method, const std::string& path);
    // The accepting replies again; forgets the requests.
    void Reset();
    std::vector<ReceivedRequest> Requests();

private:
    std::string Command(const std::string& json);

    ScratchFolder m_folder;
    pid_t m_pid = -1;
    FILE* m_in = nullptr;
    FILE* m_out = nullptr;
    int m_apiPort = 0;
    int m_tlsPort = 0;
    int m_storagePort = 0;
    std::string m_ca;
};

// A loopback port nobody listens on.
int ClosedLoopbackPort();

// One fake for the whole test program, started on first use.
FakeCloudService& SharedFakeCloudService();
