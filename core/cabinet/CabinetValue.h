// One typed value of a cabinet; texts, binary blocks and sub-cabinets are owned by the value.
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "CabinetValueType.h"
#include "VxTypes.h"

namespace vx::core {

class Cabinet;

struct CabinetDeleter {
    void operator()(Cabinet* cabinet) const;
};
using CabinetPtr = std::unique_ptr<Cabinet, CabinetDeleter>;

struct TextDeleter {
    void operator()(_t_ASText* text) const;
};
using TextPtr = std::unique_ptr<_t_ASText, TextDeleter>;

struct BlockDeleter {
    void operator()(void* block) const;
};

struct CabinetBinary {
    // A new block holding a copy of the bytes.
    static CabinetBinary Copy(const void* bytes, ASInt32 size);

    std::unique_ptr<void, BlockDeleter> block;
    ASInt32 size = 0;
};

class CabinetValue {
public:
    using Data = std::variant<bool, ASInt32, Atom, double, std::string, TextPtr, CabinetBinary, CabinetPtr>;

    template <typename T>
    explicit CabinetValue(T data) : m_data(std::move(data))
    {
    }

    CabinetValueType Type() const;
    CabinetValue Clone() const;
    // True when the value owns this text, block or cabinet.
    bool Owns(const void* object) const;

    template <typename T>
    const T* As() const
    {
        return std::get_if<T>(&m_data);
    }
    template <typename T>
    T* As()
    {
        return std::get_if<T>(&m_data);
    }

    Cabinet* AsCabinet() const;

private:
    Data m_data;
};

}  // namespace vx::core
