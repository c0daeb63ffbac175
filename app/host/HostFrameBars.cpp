/*
 * Keeps one pointer to the registered bars without owning them, so Set(nullptr) must come before
 * they are destroyed.
 */
#include "HostFrameBars.h"

namespace {

HostFrameBars*& Registered()
{
    static HostFrameBars* bars = nullptr;
    return bars;
}

}  // namespace

HostFrameBars* HostFrameBars::Get()
{
    return Registered();
}

void HostFrameBars::Set(HostFrameBars* bars)
{
    Registered() = bars;
}
