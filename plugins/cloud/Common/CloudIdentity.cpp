#include "CloudIdentity.h"

#include <cpuid.h>

#include <cstdint>
#include <cstdio>
#include <utility>

#include "Utilities/CQzHash.h"

std::wstring GetProductVersionText()
{
    wchar_t text[64];
    std::swprintf(text, std::size(text), L"%d.%d.%d.%d", VX_VERSION_MAJOR, VX_VERSION_MINOR, VX_VERSION_PATCH, 0);
    return text;
}

std::wstring GetProcessorIdHash()
{
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) eax = edx = 0;
    uint8_t bytes[8];
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<uint8_t>(eax >> (8 * i));
        bytes[4 + i] = static_cast<uint8_t>(edx >> (8 * i));
    }
    for (size_t i = 1; i < std::size(bytes); ++i) {
        if (bytes[i] == bytes[0]) continue;
        std::swap(bytes[0], bytes[i]);
        break;
    }
    CQzHash md5(CALG_MD5);
    unsigned char digest[16];
    if (!md5.HashData(bytes, sizeof bytes) || md5.GetHashValue(digest, sizeof digest) != sizeof digest) return {};
    std::wstring text;
    for (unsigned char b : digest) {
        wchar_t part[4];
        std::swprintf(part, std::size(part), L"%X", b);
        text += part;
    }
    return text;
}
