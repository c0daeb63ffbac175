// The whole content of a file; empty when it cannot be read.
#pragma once

#include <filesystem>
#include <string>

namespace vxtest {

std::string FileBytes(const std::filesystem::path& path);

}  // namespace vxtest
