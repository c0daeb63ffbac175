#pragma once

#include "VxHFT.h"

namespace vx::core {

class CoreLifetime;
class CoreRuntime;

// Publishes the core's own tables as table servers and answers the block of table pointers.
class CoreTablePublisher {
public:
    static void Publish(CoreRuntime& core);
    static void FillBlock(CoreLifetime& core, HFT* block);
};

}  // namespace vx::core
