// Apache with mod_dav on a free loopback port, with a configuration, document root and lock
// database of its own: /dav is a WebDAV folder with locking, /plain a folder without DAV, /full a
// WebDAV folder on a disk of 64 KB of its own (a tmpfs, where this process may mount one),
// /closed a folder that refuses every request (403), /auth, /team and /staff WebDAV folders under
// Basic authentication (realms kAuthRealm, kTeamRealm and kStaffRealm) for the users added; with
// ServeTls, the same folders over TLS on a second port, under a self-signed certificate nobody
// trusts. Run as an unprivileged user when the test runs as root; stopped (and its folder
// removed) with the object, and killed with the test if the test dies first.
#pragma once

#include <string>

#include "TestChildProcess.h"

class ApacheDavServer {
public:
    static constexpr const char kAuthRealm[] = "Velox test";
    static constexpr const char kTeamRealm[] = "Velox team";
    static constexpr const char kStaffRealm[] = "Velox staff";

    ApacheDavServer();
    ~ApacheDavServer();
    ApacheDavServer(const ApacheDavServer&) = delete;
    ApacheDavServer& operator=(const ApacheDavServer&) = delete;

    // Before Start: also serve over TLS, with a certificate made at the start in the server's folder.
    void ServeTls() { m_tls = true; }
    // False, with Error() saying why, when it does not answer.
    bool Start();
    const std::string& Error() const { return m_error; }
    // Stops the server, keeping its files, locks and port; Resume starts it again on them.
    void Stop();
    // Freezes the server: a request waits, unanswered, until the server is stopped.
    void Pause() { m_process.Pause(); }
    bool Resume();

    // Whether /full is on its own small disk, where a write that does not fit gets 507.
    bool HasSmallDisk() const { return m_smallDisk; }

    // "http://127.0.0.1:<port>" followed by the path ("/dav/a.pdf").
    std::string Url(const std::string& path) const;
    // "https://127.0.0.1:<TLS port>" followed by the path.
    std::string TlsUrl(const std::string& path) const;
    // Files below the document root, by the path of their URL ("/dav/a.pdf"); the folders on the
    // way are made.
    bool WriteFile(const std::string& path, const std::string& bytes) const;
    std::string ReadFile(const std::string& path) const;
    // Whether the server reports a lock on the resource of the path, escaped as in a URL
    // ("/dav/caf%C3%A9.pdf"): its lock discovery, asked over a connection of its own.
    bool IsLocked(const std::string& path) const;
    // A user of /auth, /team and /staff; the server reads its users at every request.
    bool AddUser(const std::string& name, const std::string& password) const;
    // The user's password changed, as an administrator changes it.
    bool ChangePassword(const std::string& name, const std::string& password) const;

private:
    bool WriteConfiguration();
    bool MakeCertificate();
    bool Launch();
    bool WaitUntilListening();
    bool GiveToServer(const std::string& path) const;
    void MountSmallDisk();

    std::string m_folder;
    int m_port = 0;
    int m_tlsPort = 0;
    bool m_tls = false;
    uid_t m_uid = static_cast<uid_t>(-1);
    gid_t m_gid = static_cast<gid_t>(-1);
    bool m_smallDisk = false;
    TestChildProcess m_process;
    std::string m_error;
};
