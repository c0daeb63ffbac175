// libFuzzer's entry: each input is a PDF file that the core opens, draws, reads and saves.
#include <cstddef>
#include <cstdint>

#include "CoreFuzzSession.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CoreFuzzSession::Get().Run(data, size);
    return 0;
}
