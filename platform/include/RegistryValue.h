// One typed registry value.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vx {

// The numbers are Windows' REG_* type codes.
enum class RegistryType : uint32_t {
    String = 1,       // REG_SZ
    Binary = 3,       // REG_BINARY
    DWord = 4,        // REG_DWORD
    MultiString = 7,  // REG_MULTI_SZ
    QWord = 11,       // REG_QWORD
};

class RegistryValue {
public:
    static RegistryValue FromString(std::wstring text);
    static RegistryValue FromDWord(uint32_t number);
    static RegistryValue FromQWord(uint64_t number);
    static RegistryValue FromBinary(std::vector<uint8_t> bytes);
    static RegistryValue FromMultiString(std::vector<std::wstring> items);

    // Out of line: inlined, GCC 12 misreports moved-from variants as freeing non-heap memory.
    RegistryValue(const RegistryValue& other);
    RegistryValue(RegistryValue&& other) noexcept;
    RegistryValue& operator=(const RegistryValue& other);
    RegistryValue& operator=(RegistryValue&& other) noexcept;
    ~RegistryValue();

    RegistryType Type() const;

    // Each accessor gives null when the value holds another type.
    const std::wstring* AsString() const { return std::get_if<std::wstring>(&m_data); }
    const uint32_t* AsDWord() const { return std::get_if<uint32_t>(&m_data); }
    const uint64_t* AsQWord() const { return std::get_if<uint64_t>(&m_data); }
    const std::vector<uint8_t>* AsBinary() const { return std::get_if<std::vector<uint8_t>>(&m_data); }
    const std::vector<std::wstring>* AsMultiString() const
    {
        return std::get_if<std::vector<std::wstring>>(&m_data);
    }

    friend bool operator==(const RegistryValue&, const RegistryValue&) = default;

private:
    using Data = std::variant<std::wstring, uint32_t, uint64_t, std::vector<uint8_t>, std::vector<std::wstring>>;
    template <typename T>
    explicit RegistryValue(T data) : m_data(std::in_place_type<T>, std::move(data))
    {
    }

    Data m_data;
};

}  // namespace vx
