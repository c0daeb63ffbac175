// libFuzzer's entry: each input is a rich-text document shown as plain text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frame/RtfPlainText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RtfPlainText::Convert(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
