// Where a test finds the tree and the build at run time. No path is compiled in, so an object
// does not depend on where the tree was cloned and every clone shares the compiler cache.
#pragma once

#include <string>
#include <string_view>

namespace vxtest {

// Under the build folder, found from the running program: test programs live in its tests-bin/,
// the program, its libraries and the benchmarks in its bin/.
std::string BuildPath(std::string_view relative);

// Under the source tree, which ctest names in VX_SOURCE_DIR.
std::string SourcePath(std::string_view relative);

}  // namespace vxtest
