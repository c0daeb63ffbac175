/*
 * Runs a private apache2 for tests, with its documents, users, locks and configuration in one
 * temporary folder. Start picks free ports, writes the configuration, hands the folder to the user
 * the server runs as, launches the process and waits for it to answer; Resume relaunches it after
 * Stop with the configuration and ports it had. The file and user methods work straight on the
 * folder, while IsLocked asks the running server.
 */
#include "ApacheDavServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <spawn.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "FileBytes.h"
#include "LoopbackPort.h"

namespace fs = std::filesystem;

extern char** environ;

namespace {

constexpr const char kApache[] = "/usr/sbin/apache2";
constexpr const char kModules[] = "/usr/lib/apache2/modules/";
constexpr const char kOpenSsl[] = "/usr/bin/openssl";
constexpr int kStartAttempts = 3;
constexpr int kListenWaitMilliseconds = 10000;
// 64 KiB, so that a larger upload runs out of space.
constexpr const char kSmallDiskOptions[] = "size=64k,mode=0755";

// A socket connected to the port on this machine, or -1.
int Connect(int port)
{
    const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (client != -1 && connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return client;
    if (client != -1) close(client);
    return -1;
}

bool Accepts(int port)
{
    const int client = Connect(port);
    if (client != -1) close(client);
    return client != -1;
}

// The password as Apache's "{SHA}" form reads it: the base64 of its SHA-1 digest.
std::string ShaPassword(const std::string& password)
{
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(password.data()), password.size(), digest);
    // Base64 turns each 3 bytes, the last group filled up, into 4 characters: 20 digest bytes make
    // 7 groups, 28 characters, plus the closing zero that EVP_EncodeBlock writes, 29 in all.
    unsigned char text[4 * ((SHA_DIGEST_LENGTH + 2) / 3) + 1] = {};
    EVP_EncodeBlock(text, digest, SHA_DIGEST_LENGTH);
    return "{SHA}" + std::string(reinterpret_cast<const char*>(text));
}

// Runs the program to its end; whether it ended well.
bool RunToEnd(const std::vector<std::string>& argv)
{
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int started = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // waitpid runs only after a successful spawn, and an end by signal counts as failure like a
    // non-zero exit code.
    return started == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

ApacheDavServer::ApacheDavServer()
{
    // Under /tmp, which every user may pass through: a private temporary folder would shut the
    // server's own user out.
    char pattern[] = "/tmp/vx-apache-XXXXXX";
    // mkdtemp fills in the pattern and creates the folder for its owner alone. When it fails,
    // m_folder stays empty, which Start reports and the destructor checks before removing
    // anything.
    if (char* made = mkdtemp(pattern)) m_folder = made;
    // Apache will not serve as root: it runs as nobody, which must own its folder.
    if (geteuid() == 0)
        if (const passwd* nobody = getpwnam("nobody")) {
            m_uid = nobody->pw_uid;
            m_gid = nobody->pw_gid;
        }
}

ApacheDavServer::~ApacheDavServer()
{
    // The order matters: the server stops before its files go, and the small disk is detached
    // before remove_all, which cannot remove a mount point.
    m_process.Stop();
    if (m_smallDisk) umount2((m_folder + "/www/full").c_str(), MNT_DETACH);
    std::error_code ignored;
    if (!m_folder.empty()) fs::remove_all(m_folder, ignored);
}

void ApacheDavServer::MountSmallDisk()
{
    const std::string folder = m_folder + "/www/full";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // Mounting takes privileges an ordinary user lacks. Without them m_smallDisk stays false and
    // /www/full is a plain folder on the usual disk; Start goes on either way.
    m_smallDisk = mount("vx-dav-full", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, kSmallDiskOptions) == 0;
}

bool ApacheDavServer::Start()
{
    if (m_folder.empty()) {
        m_error = "no folder for the server";
        return false;
    }
    if (access(kApache, X_OK) != 0) {
        m_error = std::string(kApache) + " is missing (scripts/setup.sh installs it)";
        return false;
    }
    // Before WriteConfiguration, whose walk gives the mounted folder to the server; a later mount
    // would cover that folder with one of root's. The check keeps a second Start from mounting
    // again on top.
    if (!m_smallDisk) MountSmallDisk();
    if (m_tls && !MakeCertificate()) return false;
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        // Apache binds the port right after it was free; a start that lost it is tried again.
        m_port = FreeLoopbackPort();
        if (m_tls) m_tlsPort = FreeLoopbackPort();
        // New ports would not cure a failure here, so only a server that does not answer is tried
        // again.
        if (!WriteConfiguration() || !Launch()) return false;
        if (WaitUntilListening()) return true;
        m_process.Stop();
    }
    m_error = "apache2 did not start: " + vxtest::FileBytes(m_folder + "/error.log");
    return false;
}

bool ApacheDavServer::MakeCertificate()
{
    // A key on a small curve: made at once, every run its own.
    const std::string tls = m_folder + "/tls";
    std::error_code ignored;
    fs::create_directories(tls, ignored);
    // -nodes leaves the key without a passphrase, so Apache starts unattended. The address stands
    // in subjectAltName because TLS clients match the host against that rather than the common
    // name.
    if (RunToEnd({kOpenSsl, "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                  "-keyout", tls + "/key.pem", "-out", tls + "/certificate.pem", "-days", "1", "-subj",
                  "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"}))
        return true;
    m_error = std::string(kOpenSsl) + " could not make the test certificate (scripts/setup.sh installs it)";
    return false;
}

bool ApacheDavServer::Launch()
{
    TestChildProcess::Options options;
    options.uid = m_uid;
    options.gid = m_gid;
    const std::string configuration = m_folder + "/httpd.conf";
    std::error_code ignored;
    fs::remove(m_folder + "/httpd.pid", ignored);
    // -X keeps Apache one process in the foreground, so m_process is the server itself and
    // stopping it ends the service.
    if (m_process.Start({kApache, "-X", "-d", m_folder, "-f", configuration}, options)) return true;
    m_error = "apache2 could not be started";
    return false;
}

void ApacheDavServer::Stop() { m_process.Stop(); }

// Start's configuration names the port, so addresses given out earlier hold after a Resume; there
// is no trying another port here.
bool ApacheDavServer::Resume()
{
    if (!Launch()) return false;
    if (WaitUntilListening()) return true;
    m_error = "apache2 did not start again on its port";
    return false;
}

std::string ApacheDavServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::string ApacheDavServer::TlsUrl(const std::string& path) const
{
    return "https://127.0.0.1:" + std::to_string(m_tlsPort) + path;
}

bool ApacheDavServer::WriteFile(const std::string& path, const std::string& bytes) const
{
    const std::string file = m_folder + "/www" + path;
    std::error_code error;
    const fs::path root = m_folder + "/www";
    for (fs::path folder = fs::path(file).parent_path(); folder != root && !fs::exists(folder, error);
         folder = folder.parent_path()) {
        fs::create_directories(folder, error);
        if (!GiveToServer(folder.string())) return false;
    }
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        if (!(out << bytes)) return false;
    }
    return GiveToServer(file);
}

std::string ApacheDavServer::ReadFile(const std::string& path) const
{
    return vxtest::FileBytes(m_folder + "/www" + path);
}

// Locks are kept in Apache's lock database, not with the file, so the server has to be asked.
// False also stands for a server that could not be reached.
bool ApacheDavServer::IsLocked(const std::string& path) const
{
    static const std::string kBody =
        "<?xml version=\"1.0\"?><D:propfind xmlns:D=\"DAV:\"><D:prop><D:lockdiscovery/></D:prop></D:propfind>";
    const int connection = Connect(m_port);
    if (connection == -1) return false;
    // Depth 0 asks about the path alone and nothing below it; with Connection: close the end of
    // the stream marks the end of the reply.
    const std::string request = "PROPFIND " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nDepth: 0\r\n"
                                "Content-Type: text/xml\r\nConnection: close\r\nContent-Length: " +
                                std::to_string(kBody.size()) + "\r\n\r\n" + kBody;
    std::string reply;
    if (send(connection, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char buffer[4096];
        for (ssize_t got; (got = recv(connection, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, static_cast<size_t>(got));
    }
    close(connection);
    return reply.find("activelock") != std::string::npos;
}

// Apache reads the users file on each request, so a new user counts at once, even while the server
// runs. It takes the first line that matches a name: for a name already listed, use
// ChangePassword.
bool ApacheDavServer::AddUser(const std::string& name, const std::string& password) const
{
    const std::string users = m_folder + "/users";
    {
        std::ofstream out(users, std::ios::binary | std::ios::app);
        if (!(out << name << ':' << ShaPassword(password) << '\n')) return false;
    }
    return GiveToServer(users);
}

bool ApacheDavServer::ChangePassword(const std::string& name, const std::string& password) const
{
    const std::string users = m_folder + "/users";
    std::istringstream before(vxtest::FileBytes(users));
    std::string after;
    // The colon belongs to the comparison, so changing ann leaves anna alone. A name that is not
    // listed changes nothing.
    for (std::string line; std::getline(before, line);)
        after += line.starts_with(name + ":") ? name + ':' + ShaPassword(password) + '\n' : line + '\n';
    // Opened only after the old lines were read, since this empties the file. It stays the same
    // file with the same owner, so GiveToServer is not needed.
    std::ofstream out(users, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(out << after);
}

bool ApacheDavServer::WriteConfiguration()
{
    std::error_code error;
    for (const char* folder : {"/www/dav", "/www/plain", "/www/full", "/www/closed", "/www/auth", "/www/team", "/www/staff", "/lock"})
        fs::create_directories(m_folder + folder, error);
    const std::string& f = m_folder;
    // Opening to append creates the file when it is missing and keeps users added before Start.
    std::ofstream(f + "/users", std::ios::app).close();
    std::ofstream conf(f + "/httpd.conf", std::ios::trunc);
    // The sections for deeper folders add to or override the grant on /www: dav and full take DAV
    // requests, closed refuses everyone, and plain serves files without DAV.
    conf << "ServerName 127.0.0.1\n"
         << "Listen 127.0.0.1:" << m_port << "\n"
         << "PidFile " << f << "/httpd.pid\n"
         << "DefaultRuntimeDir " << f << "\n"
         << "ErrorLog " << f << "/error.log\n"
         << "LogLevel warn\n"
         << "LoadModule mpm_prefork_module " << kModules << "mod_mpm_prefork.so\n"
         << "LoadModule authz_core_module " << kModules << "mod_authz_core.so\n"
         << "LoadModule auth_basic_module " << kModules << "mod_auth_basic.so\n"
         << "LoadModule authn_core_module " << kModules << "mod_authn_core.so\n"
         << "LoadModule authn_file_module " << kModules << "mod_authn_file.so\n"
         << "LoadModule authz_user_module " << kModules << "mod_authz_user.so\n"
         << "LoadModule dav_module " << kModules << "mod_dav.so\n"
         << "LoadModule dav_fs_module " << kModules << "mod_dav_fs.so\n"
         // One process serves one connection at a time: none may be held open.
         << "KeepAlive Off\n"
         << "Timeout 10\n"
         << "DocumentRoot " << f << "/www\n"
         << "DAVLockDB " << f << "/lock/DAVLock\n"
         << "<Directory " << f << "/www>\n  Require all granted\n</Directory>\n"
         << "<Directory " << f << "/www/dav>\n  Dav On\n</Directory>\n"
         << "<Directory " << f << "/www/full>\n  Dav On\n</Directory>\n"
         << "<Directory " << f << "/www/closed>\n  Require all denied\n</Directory>\n";
    if (m_tls)
        conf << "LoadModule ssl_module " << kModules << "mod_ssl.so\n"
             << "Listen 127.0.0.1:" << m_tlsPort << "\n"
             << "<VirtualHost 127.0.0.1:" << m_tlsPort << ">\n  SSLEngine on\n"
             << "  SSLCertificateFile " << f << "/tls/certificate.pem\n"
             << "  SSLCertificateKeyFile " << f << "/tls/key.pem\n</VirtualHost>\n";
    for (const auto& [folder, realm] : {std::pair{"auth", kAuthRealm}, std::pair{"team", kTeamRealm}, std::pair{"staff", kStaffRealm}})
        conf << "<Directory " << f << "/www/" << folder << ">\n  Dav On\n  AuthType Basic\n  AuthName \"" << realm
             << "\"\n  AuthBasicProvider file\n  AuthUserFile " << f << "/users\n  Require valid-user\n</Directory>\n";
    // Closing flushes, so a write that fails only now still shows in the check below.
    conf.close();
    if (!conf) {
        m_error = "the configuration could not be written";
        return false;
    }
    // Last, so that it covers what the steps before created, the certificate and the small disk
    // included. The iterator leaves out the folder itself, hence the separate call after it.
    for (const auto& entry : fs::recursive_directory_iterator(m_folder, error))
        if (!GiveToServer(entry.path().string())) return false;
    return GiveToServer(m_folder);
}

bool ApacheDavServer::WaitUntilListening()
{
    // Apache writes its pid file once it holds its port, so a port another program took in the
    // meantime is not mistaken for its own.
    const std::string pidFile = m_folder + "/httpd.pid";
    std::error_code ignored;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kListenWaitMilliseconds);
    while (std::chrono::steady_clock::now() < deadline) {
        // An Apache that has ended, for example because its port was taken, is noticed at once
        // instead of after the full wait.
        if (!m_process.IsRunning()) return false;
        if (fs::file_size(pidFile, ignored) > 0 && Accepts(m_port) && (!m_tls || Accepts(m_tlsPort))) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

bool ApacheDavServer::GiveToServer(const std::string& path) const
{
    // Set only when the constructor ran as root; otherwise server and test are the same user.
    if (m_uid == static_cast<uid_t>(-1)) return true;
    return lchown(path.c_str(), m_uid, m_gid) == 0;
}
