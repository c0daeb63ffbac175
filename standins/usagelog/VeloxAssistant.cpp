// Stand-in for the usage-log helper. The program starts it with a datagram socket bound in its
// private folder as descriptor 3 and the usage-log file as its argument; started by hand, it
// binds the socket path it is given. Each 140-byte record that arrives is appended to the file
// as one line: the time (UTC), the report type and the record's bytes in hex. It sends nothing
// anywhere. It ends with the process that started it (or on SIGTERM), after writing what was
// sent before.
//
//   VeloxAssistant <usage-log file> [socket path]
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace {

constexpr int kGivenSocket = 3;
constexpr size_t kRecordSize = 140;
constexpr size_t kTypeOffset = 68;
// A log that grew past this across runs starts again.
constexpr off_t kMaxLogBytes = 1 << 20;

volatile sig_atomic_t gStop = 0;

void OnTerminate(int)
{
    gStop = 1;
}

int OpenLog(const char* path)
{
    const int log = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    struct stat info;
    if (log >= 0 && fstat(log, &info) == 0 && info.st_size > kMaxLogBytes) ftruncate(log, 0);
    return log;
}

std::string Line(const unsigned char* record)
{
    char time[32];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(time, sizeof time, "%Y-%m-%dT%H:%M:%SZ", &utc);
    int32_t type = 0;
    for (int i = 3; i >= 0; --i) type = type << 8 | record[kTypeOffset + i];
    std::string line = std::string(time) + "\t" + std::to_string(type) + "\t";
    static const char kHex[] = "0123456789abcdef";
    for (size_t i = 0; i < kRecordSize; ++i) {
        line += kHex[record[i] >> 4];
        line += kHex[record[i] & 15];
    }
    return line + "\n";
}

// A datagram socket bound at the path, in place of anything there before; -1 on failure.
int Bind(const char* path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::strlen(path) >= sizeof address.sun_path) return -1;
    std::strcpy(address.sun_path, path);
    const int bound = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    unlink(path);
    if (bound < 0 || bind(bound, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return -1;
    return bound;
}

// Writes every record waiting on the socket; false when the socket is gone.
bool Drain(int socket, int log)
{
    unsigned char record[kRecordSize + 1];
    for (;;) {
        const ssize_t got = recv(socket, record, sizeof record, MSG_DONTWAIT);
        if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        if (got != static_cast<ssize_t>(kRecordSize)) continue;
        const std::string line = Line(record);
        if (write(log, line.data(), line.size()) < 0) return false;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const pid_t parent = getppid();
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <usage-log file> [socket path]\n", argv[0]);
        return 2;
    }
    const int records = argc == 3 ? Bind(argv[2]) : kGivenSocket;
    if (records < 0) return 1;
    struct sigaction action {};
    action.sa_handler = &OnTerminate;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The program may have ended before the line above took effect.
    if (getppid() != parent) gStop = 1;
    const int log = OpenLog(argv[1]);
    if (log < 0) return 1;
    pollfd waiting{records, POLLIN, 0};
    while (!gStop) {
        if (poll(&waiting, 1, -1) < 0 && errno != EINTR) break;
        if (!Drain(records, log)) break;
    }
    Drain(records, log);
    if (argc == 3) unlink(argv[2]);
    close(log);
    return 0;
}
