// libFuzzer's entry: each input is a rich-text document read into formatted paragraphs.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frame/RtfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RtfReader::PlainText(RtfReader::Read(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
