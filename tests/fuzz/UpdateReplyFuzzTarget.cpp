// libFuzzer's entry: each input is a reply of the update service.
#include <cstddef>
#include <cstdint>
#include <string>

#include "services/UpdateOffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UpdateOffer offer;
    offer.Read(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
