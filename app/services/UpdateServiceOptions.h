// Where the update service is and how long a check may take. The host is read from the
// settings key's "UpdateServiceHost" (HKEY_CURRENT_USER, then HKEY_LOCAL_MACHINE), so a
// deployment can point the program at its own server; the service is reached over HTTPS only.
#pragma once

#include <string>

struct UpdateServiceOptions {
    static constexpr const char* kDefaultHost = "update.veloxzenit.com";
    static constexpr const char* kPath = "/updateservice.asmx";
    // The whole exchange, connection included, ends after this.
    static constexpr long kDefaultTimeoutMs = 5000;

    // "name" or "name:port".
    std::string host = kDefaultHost;
    long timeoutMs = kDefaultTimeoutMs;
    // Certificates trusted instead of the system's; empty for the system's.
    std::string trustedCertificates;

    static UpdateServiceOptions FromSettings();
    std::string Url() const { return "https://" + host + kPath; }
};
