// A binary file opened exclusively (an advisory lock keeps other openers of this kind away).
#pragma once

#include <cstdint>

#include "CQzFile.h"
#include "CQzFilePath.h"

class CQzBinaryFile : public CQzFile {
public:
    enum OpenFlags {
        kRead = 1,
        kWrite = 2,
        kCreateAlways = 4,
        kDeleteOnClose = 0x10,
    };

    bool Open(const CQzFilePath& path, int flags);
    // length: bytes to write in, bytes written out.
    bool Write(const void* buffer, uint32_t& length);
};
