/*
 * Keeps the list of live streams that turns handles into objects and back, and owns each stream
 * from Adopt until it is closed.
 */
#include "CoreStream.h"

#include "runtime/LiveHandles.h"

namespace vx::core {

namespace {
LiveHandles<CoreStream>& LiveStreams()
{
    static LiveHandles<CoreStream> live;
    return live;
}
}  // namespace

ASStream CoreStream::Adopt(std::unique_ptr<CoreStream> stream)
{
    CoreStream* adopted = stream.release();
    LiveStreams().Add(adopted);
    return reinterpret_cast<ASStream>(adopted);
}

CoreStream& CoreStream::FromHandle(ASStream stream) { return LiveStreams().Check(stream); }

// Take removes the handle from the list and gives the object, so a second close finds nothing to
// delete.
void CoreStream::Close(ASStream stream) { delete &LiveStreams().Take(stream); }

void CoreStream::CloseAll()
{
    for (CoreStream* stream : LiveStreams().TakeAll()) delete stream;
}

size_t CoreStream::Write(const void*, size_t) { return 0; }

}  // namespace vx::core
