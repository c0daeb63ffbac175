// The check sum the usage log reports for a document's file: the 16-bit sum of its
// little-endian words with the carries folded back in, plus the file's length.
#pragma once

#include <cstdint>
#include <string>

class FileCheckSum {
public:
    // 0 when the file cannot be read.
    static uint32_t Of(const std::string& path);
    // Adds bytes to a running sum; an odd byte count must come last.
    static uint32_t Add(uint32_t sum, const unsigned char* bytes, size_t count);
};
