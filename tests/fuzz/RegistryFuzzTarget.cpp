// libFuzzer's entry: each input is a registry store's file, damaged or cut short. What it reads
// must be written back whole: the text written reads again as the same keys and values, undamaged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "RegistryFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    vx::RegistryFormat::Parsed read = vx::RegistryFormat::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    vx::RegistryFormat::Parsed again = vx::RegistryFormat::Read(vx::RegistryFormat::Write(read.root));
    if (again.damaged || !(again.root == read.root)) std::abort();
    return 0;
}
