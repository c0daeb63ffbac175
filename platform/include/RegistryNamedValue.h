// A value together with its name; the empty name is the key's default value.
#pragma once

#include <string>

#include "RegistryValue.h"

namespace vx {

struct RegistryNamedValue {
    std::wstring name;
    RegistryValue value;

    friend bool operator==(const RegistryNamedValue&, const RegistryNamedValue&) = default;
};

}  // namespace vx
