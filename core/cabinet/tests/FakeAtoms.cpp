/*
 * Numbers each distinct name by its position in a process-wide list, starting at 0, so equal texts
 * always give the same atom.
 */
#include "FakeAtoms.h"

#include <algorithm>
#include <deque>
#include <string>

#include "cabinet/CabinetHooks.h"

namespace {
// Appending to a deque leaves its strings in place, so pointers returned by ToString stay valid as
// names are added.
std::deque<std::string> g_names;
}

void FakeAtoms::Install() { vx::core::SetCabinetAtomProcs(&FromString, &ToString); }

Atom FakeAtoms::FromString(const char* text)
{
    const auto found = std::ranges::find(g_names, text);
    if (found != g_names.end()) return static_cast<Atom>(found - g_names.begin());
    g_names.emplace_back(text);
    return g_names.size() - 1;
}

const char* FakeAtoms::ToString(Atom atom) { return atom < g_names.size() ? g_names[atom].c_str() : nullptr; }
