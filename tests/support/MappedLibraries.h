// The files a process has mapped (its /proc/PID/maps), to see which libraries it has loaded.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace vxtest {

class MappedLibraries {
public:
    // 0: this process.
    explicit MappedLibraries(pid_t pid = 0);

    // The mapped files whose name holds any of the parts, ignoring case.
    std::vector<std::string> Naming(const std::vector<std::string>& parts) const;

    // What the browser engine, its media stack and libcurl map.
    static const std::vector<std::string>& WebAndTransferParts();

private:
    std::vector<std::string> m_files;
};

}  // namespace vxtest
