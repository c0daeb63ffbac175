/*
 * Joins relative names to the build folder, found from the running executable, or to the source
 * tree, read from the environment.
 */
#include "TestPaths.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace vxtest {

namespace {

std::string Under(const fs::path& folder, std::string_view relative) {
    // Joining an empty name would add a trailing slash.
    return relative.empty() ? folder.string() : (folder / relative).string();
}

}  // namespace

std::string BuildPath(std::string_view relative) {
    // For /b/tests-bin/t the two parent steps give /b, kept for later calls.
    static const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return Under(build, relative);
}

std::string SourcePath(std::string_view relative) {
    const char* source = std::getenv("VX_SOURCE_DIR");
    if (source == nullptr || *source == '\0') {
        std::fprintf(stderr, "VX_SOURCE_DIR is not set: run the tests through ctest\n");
        std::abort();
    }
    return Under(source, relative);
}

}  // namespace vxtest
