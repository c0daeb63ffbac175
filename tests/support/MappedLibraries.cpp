/*
 * Reads the process's memory map once, on construction, and answers later searches from that
 * snapshot, so libraries loaded afterwards need a new object.
 */
#include "MappedLibraries.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>

namespace vxtest {

namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

MappedLibraries::MappedLibraries(pid_t pid)
{
    std::ifstream maps(pid ? "/proc/" + std::to_string(pid) + "/maps" : std::string("/proc/self/maps"));
    std::set<std::string> files;
    // The path runs from the first slash to the end of the line. A library is mapped in several
    // pieces, and the set keeps it once.
    for (std::string line; std::getline(maps, line);)
        if (const size_t path = line.find('/'); path != std::string::npos) files.insert(line.substr(path));
    m_files.assign(files.begin(), files.end());
}

std::vector<std::string> MappedLibraries::Naming(const std::vector<std::string>& parts) const
{
    std::vector<std::string> found;
    for (const std::string& file : m_files) {
        // Only the name after the last slash is compared, so a folder called "gst" does not match.
        // The parts must be in lower case already.
        const std::string name = Lower(file.substr(file.rfind('/') + 1));
        if (std::any_of(parts.begin(), parts.end(), [&](const std::string& part) { return name.find(part) != std::string::npos; }))
            found.push_back(file);
    }
    return found;
}

const std::vector<std::string>& MappedLibraries::WebAndTransferParts()
{
    static const std::vector<std::string> parts{"webkit", "javascriptcore", "gst", "libcurl"};
    return parts;
}

}  // namespace vxtest
