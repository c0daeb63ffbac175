/*
 * Reads in binary mode through stream buffer iterators, so whitespace and line endings are kept.
 */
#include "FileBytes.h"

#include <fstream>
#include <iterator>

namespace vxtest {

std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace vxtest
