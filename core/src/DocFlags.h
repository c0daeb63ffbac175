#pragma once

#include <atomic>

#include "tables/PDModelTable.h"

// The flag word of a document: callers set and clear bits; every change through the core's
// entries sets "needs save".
class DocFlags {
public:
    ASInt32 Get() const { return m_bits; }
    void Set(ASInt32 bits) { m_bits |= bits; }
    void Clear(ASInt32 bits) { m_bits &= ~bits; }
    void MarkChanged() { Set(kPDDocNeedsSave); }

private:
    std::atomic<ASInt32> m_bits{0};
};
