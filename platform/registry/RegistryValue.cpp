/*
 * Builds registry values of the supported types and reports which type one holds. The type isn't
 * stored separately: it follows from the alternative that is active in m_data.
 */
#include "RegistryValue.h"

namespace vx {

RegistryValue RegistryValue::FromString(std::wstring text) { return RegistryValue(std::move(text)); }

// The argument's exact type picks the alternative, so a 32-bit number must not be widened on the
// way.
RegistryValue RegistryValue::FromDWord(uint32_t number) { return RegistryValue(number); }

RegistryValue RegistryValue::FromQWord(uint64_t number) { return RegistryValue(number); }

RegistryValue RegistryValue::FromBinary(std::vector<uint8_t> bytes) { return RegistryValue(std::move(bytes)); }

RegistryValue RegistryValue::FromMultiString(std::vector<std::wstring> items)
{
    return RegistryValue(std::move(items));
}

RegistryValue::RegistryValue(const RegistryValue& other) = default;
RegistryValue::RegistryValue(RegistryValue&& other) noexcept = default;
RegistryValue& RegistryValue::operator=(const RegistryValue& other) = default;
RegistryValue& RegistryValue::operator=(RegistryValue&& other) noexcept = default;
RegistryValue::~RegistryValue() = default;

RegistryType RegistryValue::Type() const
{
    // The entries must stand in the order of m_data's alternatives: index 1 is DWord. A new type
    // has to be added at the same position in both.
    static constexpr RegistryType kByIndex[] = {RegistryType::String, RegistryType::DWord, RegistryType::QWord,
                                                RegistryType::Binary, RegistryType::MultiString};
    return kByIndex[m_data.index()];
}

}  // namespace vx
