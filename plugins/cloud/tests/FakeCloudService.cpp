/*
 * Runs a Python service as a child process and drives it over two pipes, one line of JSON for each
 * command and one line back. The constructor spawns the child and blocks until its first line,
 * which carries the listener ports and the certificate text. Reply, ReplyOnStorage, Stall, Reset
 * and Requests all build a command and pass it to Command, which waits for the answer line before
 * it returns. Answers carry no identifier and nothing locks the pipes, so commands must not
 * overlap between threads.
 */
#include "FakeCloudService.h"
#include "TestPaths.h"

#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <strings.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

#include "cloud/Common/CJsonDocument.h"

extern char** environ;

namespace {

std::string JsonString(const std::string& text)
{
    std::string quoted = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + "\"";
}

std::string HeaderList(const std::vector<std::pair<std::string, std::string>>& headers)
{
    std::string list = "[";
    // A size above 1 means an entry already follows the bracket, so a comma is due. Arrays of
    // pairs keep the order and repeated names, as in [["X-Multi","a"],["X-Multi","b"]], which an
    // object could not.
    for (const auto& [name, value] : headers) list += (list.size() > 1 ? "," : "") + ("[" + JsonString(name) + "," + JsonString(value) + "]");
    return list + "]";
}

std::string Text(const JsonValue* value) { return value && value->type == kJsonString ? value->stringValue : ""; }

// Looks at direct children only and returns the first match. The object must not be null; a child
// without a name is passed over.
const JsonValue* Member(const JsonValue* object, const char* name)
{
    for (const JsonValue* child = object->firstChild; child; child = child->nextSibling)
        if (child->name && std::string(child->name) == name) return child;
    return nullptr;
}

// The fake writes bytes as code points 0-255; back to those bytes.
std::string Latin1(const std::string& utf8)
{
    std::string bytes;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The two-byte form is enough because code points stop at 255. The byte 0xE9 arrives as C3
        // A9: 0x03 shifted by six gives 0xC0, and 0x29 added gives 0xE9 again.
        if (c >= 0xC0 && i + 1 < utf8.size()) {
            bytes += static_cast<char>(((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        } else {
            bytes += static_cast<char>(c);
        }
    }
    return bytes;
}

}  // namespace

std::string ReceivedRequest::Header(const std::string& name) const
{
    for (const auto& [key, value] : headers)
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    return {};
}

// Tells an absent header from one with an empty value, for which Header returns the same text.
bool ReceivedRequest::HasHeader(const std::string& name) const
{
    for (const auto& [key, value] : headers)
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return true;
    return false;
}

FakeCloudService::FakeCloudService()
{
    int toChild[2], fromChild[2];
    // Close-on-exec keeps the child from inheriting the original pipe ends. The copies made by
    // dup2 on descriptors 0 and 1 lack the flag and survive. Otherwise the child would hold a
    // write end of its own input and never see it close.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    const std::string folder = m_folder.Path().string();
    const std::string service = vxtest::SourcePath("tests/fakes/cloud_service.py");
    const char* argv[] = {VX_PYTHON3, service.c_str(), "--folder", folder.c_str(), nullptr};
    const int spawned = posix_spawn(&m_pid, VX_PYTHON3, &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up the child's ends. With the write end still open here, the fgets
    // below would wait forever if the child died without a word.
    close(toChild[0]);
    close(fromChild[1]);
    m_in = fdopen(toChild[1], "w");
    m_out = fdopen(fromChild[0], "r");
    if (spawned != 0 || !m_in || !m_out) throw std::runtime_error("the fake cloud service did not start");
    char line[1024];
    if (!std::fgets(line, sizeof line, m_out)) throw std::runtime_error("the fake cloud service said nothing");
    const CJsonDocument ports(line, std::strlen(line));
    int32_t api = 0, tls = 0, storage = 0;
    ports.GetInt(L"api", api);
    ports.GetInt(L"tls", tls);
    ports.GetInt(L"storage", storage);
    m_apiPort = api;
    m_tlsPort = tls;
    m_storagePort = storage;
    m_ca = Text(ports.FindValue(L"ca"));
}

FakeCloudService::~FakeCloudService()
{
    if (m_in) {
        // The line stays in the buffer until fclose flushes it and closes the child's input. The
        // wait comes last, because the child can only end after that, and it leaves no zombie
        // behind.
        std::fputs("{\"cmd\":\"quit\"}\n", m_in);
        std::fclose(m_in);
    }
    if (m_out) std::fclose(m_out);
    if (m_pid > 0) waitpid(m_pid, nullptr, 0);
}

std::string FakeCloudService::Command(const std::string& json)
{
    std::fputs((json + "\n").c_str(), m_in);
    // Without the flush the command would sit in the buffer while the loop below waits for its
    // answer.
    std::fflush(m_in);
    std::string answer;
    char chunk[4096];
    // An answer longer than 4095 characters comes in several chunks, and only the newline ends it.
    // If the child closes its output, the loop stops and returns what has arrived, possibly
    // nothing.
    while (std::fgets(chunk, sizeof chunk, m_out)) {
        answer += chunk;
        if (answer.ends_with('\n')) break;
    }
    return answer;
}

void FakeCloudService::Reply(const std::string& method, const std::string& path, int status, const std::string& body,
                             const std::vector<std::pair<std::string, std::string>>& headers)
{
    Command("{\"cmd\":\"reply\",\"method\":" + JsonString(method) + ",\"path\":" + JsonString(path) +
            ",\"status\":" + std::to_string(status) + ",\"body\":" + JsonString(body) +
            ",\"headers\":" + HeaderList(headers) + "}");
}

void FakeCloudService::ReplyOnStorage(const std::string& method, const std::string& path, int status,
                                      const std::string& body)
{
    Command("{\"cmd\":\"reply\",\"listener\":\"storage\",\"method\":" + JsonString(method) + ",\"path\":" +
            JsonString(path) + ",\"status\":" + std::to_string(status) + ",\"body\":" + JsonString(body) + "}");
}

void FakeCloudService::Stall(const std::string& method, const std::string& path)
{
    Command("{\"cmd\":\"reply\",\"method\":" + JsonString(method) + ",\"path\":" + JsonString(path) + ",\"stall\":true}");
}

void FakeCloudService::Reset() { Command("{\"cmd\":\"reset\"}"); }

std::vector<ReceivedRequest> FakeCloudService::Requests()
{
    const std::string answer = Command("{\"cmd\":\"requests\"}");
    const CJsonDocument document(answer.data(), answer.size());
    std::vector<ReceivedRequest> requests;
    const JsonValue* list = document.FindValue(L"requests");
    // An answer without a "requests" member gives an empty list.
    for (const JsonValue* item = list ? list->firstChild : nullptr; item; item = item->nextSibling) {
        ReceivedRequest request;
        request.listener = Text(Member(item, "listener"));
        request.method = Text(Member(item, "method"));
        request.target = Text(Member(item, "target"));
        request.body = Latin1(Text(Member(item, "body")));
        const JsonValue* headers = Member(item, "headers");
        // Each header is an array of name and value; one with fewer than two elements is skipped.
        for (const JsonValue* pair = headers ? headers->firstChild : nullptr; pair; pair = pair->nextSibling)
            if (pair->firstChild && pair->firstChild->nextSibling)
                request.headers.emplace_back(Text(pair->firstChild), Text(pair->firstChild->nextSibling));
        requests.push_back(std::move(request));
    }
    return requests;
}

int ClosedLoopbackPort()
{
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left at zero, so the system picks a free one, which getsockname then reads
    // back. Closing the socket frees it, and connections are refused as long as no other process
    // takes that port.
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    close(listener);
    return ntohs(address.sin_port);
}

FakeCloudService& SharedFakeCloudService()
{
    // Built on the first call and destroyed at program exit, which ends the child. Scripted
    // replies and recorded requests are shared by the callers, so a test has to Reset before it
    // relies on either.
    static FakeCloudService service;
    return service;
}
