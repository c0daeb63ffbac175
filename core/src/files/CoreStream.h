#pragma once

#include <cstddef>
#include <memory>

#include "VxTypes.h"

namespace vx::core {

// The object behind an ASStream: bytes read in order, and for some streams written.
class CoreStream {
public:
    virtual ~CoreStream() = default;

    // Gives the stream a handle; the core owns it until it is closed.
    static ASStream Adopt(std::unique_ptr<CoreStream> stream);
    // A closed or foreign handle raises.
    static CoreStream& FromHandle(ASStream stream);
    static void Close(ASStream stream);
    // Frees the streams still open, for the end of the core.
    static void CloseAll();

    // Up to size bytes; 0 at the end.
    virtual size_t Read(void* buffer, size_t size) = 0;
    // The bytes taken; a stream that cannot be written takes none.
    virtual size_t Write(const void* buffer, size_t size);
};

}  // namespace vx::core
