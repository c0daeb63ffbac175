// Stand-in for the usage-analytics library: it takes the identity and the events the program
// hands it and appends each call as one line to a local file, "velox/KissMetrics.log" in
// $XDG_STATE_HOME (~/.local/state by default). It sends nothing anywhere. Calls may come from
// several threads at once.
#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>

#include "AtomicFile.h"
#include "FullIO.h"
#include "Converters/QzText.h"
#include "Utf8.h"

#define VX_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::string LogFolder()
{
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/') return std::string(state) + "/velox";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.local/state/velox";
}

// Tabs and line ends would split a record.
std::string Utf8(const wchar_t* text)
{
    std::wstring clean = text ? text : L"";
    for (wchar_t& c : clean)
        if (c == L'\t' || c == L'\n' || c == L'\r') c = L' ';
    return vx::Utf8::FromWide(clean, vx::Utf8Policy::Replace);
}

void Append(const std::string& line)
{
    static std::mutex mutex;
    const std::lock_guard<std::mutex> lock(mutex);
    const std::string folder = LogFolder();
    vx::AtomicFile::CreateFolders(folder, 0700);
    const int fd = open((folder + "/KissMetrics.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    vx::FullIO::Write(fd, line + "\n");
    close(fd);
}

void Record(const char* procedure, const wchar_t* value)
{
    Append(std::string(procedure) + "\t" + Utf8(value));
}

}  // namespace

VX_EXPORT void SetUserID(const wchar_t* id) { Record("SetUserID", id); }
VX_EXPORT void SetAlias(const wchar_t* alias) { Record("SetAlias", alias); }
VX_EXPORT void SetVersion(const wchar_t* version) { Record("SetVersion", version); }
VX_EXPORT void SetInstallSource(const wchar_t* source) { Record("SetInstallSource", source); }
VX_EXPORT void SetLanguage(const wchar_t* language) { Record("SetLanguage", language); }

// The event's name, the number of properties, then each property's key and value.
VX_EXPORT void RecordEvent(const wchar_t* name, int32_t pairs, ...)
{
    std::string line = "RecordEvent\t" + Utf8(name);
    va_list arguments;
    va_start(arguments, pairs);
    for (int32_t i = 0; i < pairs; ++i) {
        const wchar_t* key = va_arg(arguments, const wchar_t*);
        const wchar_t* value = va_arg(arguments, const wchar_t*);
        line += "\t" + Utf8(key) + "=" + Utf8(value);
    }
    va_end(arguments);
    Append(line);
}
