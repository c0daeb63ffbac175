// A cabinet value as one registry value. Binary blocks are binary values; every other kind is a
// string value "tag:payload" (tags bool, int, atom, double, string, text), so that the kind comes
// back exactly. Atoms are kept as their text, doubles in their shortest exact form with ".".
#pragma once

#include <optional>

#include "CabinetValue.h"
#include "RegistryValue.h"

namespace vx::core {

class CabinetValueCodec {
public:
    // Null for a sub-cabinet and for an atom without text.
    static std::optional<RegistryValue> Encode(const CabinetValue& value);
    // Null for a value of another form, which loading skips.
    static std::optional<CabinetValue> Decode(const RegistryValue& value);
};

}  // namespace vx::core
