// A slot list hashed by entry name at compile time. Every typed entry finds its slot through
// it, in every file that declares the entries: a plain search of the list took most of such a
// file's compile time.
#pragma once

#include <bit>
#include <cstddef>
#include <string_view>

#include "VxSlotName.h"

namespace vx {
constexpr unsigned SlotNameHash(std::string_view name)
{
    unsigned hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// Open addressing in at least twice as many cells as names; where an entry stands in several
// slots, the first slot listed is the entry's own.
template <size_t N>
struct SlotIndex {
    static constexpr size_t kMask = std::bit_ceil(2 * N) - 1;
    VxSlotName cells[kMask + 1] = {};

    constexpr explicit SlotIndex(const VxSlotName (&slots)[N])
    {
        for (const VxSlotName& s : slots) {
            size_t at = CellOf(s.entry);
            while (cells[at].entry != nullptr && std::string_view(cells[at].entry) != s.entry)
                at = (at + 1) & kMask;
            if (cells[at].entry == nullptr) cells[at] = s;
        }
    }

    static constexpr size_t CellOf(std::string_view name) { return SlotNameHash(name) & kMask; }
};

template <size_t N>
constexpr int SlotOfEntry(const SlotIndex<N>& index, std::string_view name)
{
    for (size_t at = index.CellOf(name); index.cells[at].entry != nullptr; at = (at + 1) & index.kMask)
        if (name == index.cells[at].entry) return index.cells[at].slot;
    throw "no slot carries this entry";
}
}  // namespace vx
