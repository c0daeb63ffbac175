// The object behind a Cab handle: a keyed tree of typed values. Keys are 8-bit texts compared
// byte for byte. A sub-cabinet knows its parent, so that no cabinet ends up inside itself.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "CabinetValue.h"
#include "VxTypes.h"

namespace vx::core {

class Cabinet {
public:
    using Entries = std::map<std::string, CabinetValue, std::less<>>;

    // Raises a bad-parameter error for a null handle.
    static Cabinet& FromHandle(Cab handle);
    Cab Handle() { return reinterpret_cast<Cab>(this); }

    const Entries& Items() const { return m_entries; }
    const CabinetValue* Find(std::string_view key) const;
    bool Holds(std::string_view key, const void* object) const;

    // Creates or replaces the key; the old value is freed, a cabinet in the new one becomes a child.
    void Put(std::string_view key, CabinetValue value);
    void Remove(std::string_view key);
    void MakeEmpty();
    // The sub-cabinet under the key, now owned by the caller; null when there is none.
    CabinetPtr Detach(std::string_view key);
    // Ownership back from the parent; null when the cabinet has none.
    CabinetPtr LeaveParent();

    CabinetPtr Clone() const;
    // Deep copies of every entry go into the destination, replacing keys it has.
    void CopyInto(Cabinet& destination) const;

    // A cabinet without a parent that is neither this one nor one of its ancestors.
    bool CanAdopt(const Cabinet& child) const;

    // Grows with every change to this cabinet or to one inside it (wrapping round): whoever keeps
    // a copy elsewhere knows it is still current without comparing.
    std::uint32_t Changes() const { return m_changes; }

private:
    void NoteChange();

    Entries m_entries;
    Cabinet* m_parent = nullptr;
    std::uint32_t m_changes = 0;
};

}  // namespace vx::core
