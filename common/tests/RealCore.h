// The real core started for one test, with the tables asked for bound into this program's cells
// (the core's own table always); the core ends with the object.
#pragma once

#include <initializer_list>
#include <utility>

#include "VxTableCells.h"

class RealCore {
public:
    using Binding = std::pair<const char*, HFTCell*>;

    explicit RealCore(std::initializer_list<Binding> tables);
    ~RealCore();
    RealCore(const RealCore&) = delete;
    RealCore& operator=(const RealCore&) = delete;

    bool Started() const { return m_started; }
    static Atom AtomOf(const char* name);

private:
    bool m_started = false;
};
