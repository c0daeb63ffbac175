// Memory for the values of one JSON reply: blocks handed out front to back and freed only all
// together, with the reply.
#pragma once

#include <cstddef>

class JsonBlockAllocator {
public:
    explicit JsonBlockAllocator(size_t blockSize) : m_blockSize(blockSize) {}
    ~JsonBlockAllocator() { FreeAll(); }
    JsonBlockAllocator(const JsonBlockAllocator&) = delete;
    JsonBlockAllocator& operator=(const JsonBlockAllocator&) = delete;

    // Null when memory runs out; every result is aligned for any value.
    void* Allocate(size_t size);
    void FreeAll();

private:
    struct Block {
        size_t size;
        size_t used;
        Block* self;
        Block* next;  // the block made before this one
    };

    Block* m_head = nullptr;
    size_t m_blockSize;
};
