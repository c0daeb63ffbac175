#pragma once

#include "tables/PDContentTypes.h"

namespace vx::core {

// A colour space object made from a document's colour space (a name, or an array led by one).
class PdeColorSpace {
public:
    explicit PdeColorSpace(Atom name);
    ~PdeColorSpace();
    PdeColorSpace(const PdeColorSpace&) = delete;
    PdeColorSpace& operator=(const PdeColorSpace&) = delete;

    static PdeColorSpace& FromHandle(PDEColorSpace space);
    // The live colour space of a handle, forgotten for its destruction; null for other handles.
    static PdeColorSpace* Take(void* handle);
    PDEColorSpace Handle() { return reinterpret_cast<PDEColorSpace>(this); }
    Atom Name() const { return m_name; }

private:
    Atom m_name;
};

}  // namespace vx::core
