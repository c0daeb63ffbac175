// A cabinet tree as a registry key: one subkey per sub-cabinet, one value per other key
// (see CabinetValueCodec). Names are the keys with "%" and "\" escaped as "%25" and "%5C",
// and the empty key as "%", so that every key can be a subkey's name.
// The store compares names without regard to case: keys of one cabinet that differ only in
// case share one name there.
#pragma once

#include "Cabinet.h"
#include "RegistryNode.h"

namespace vx::core {

class CabinetRegistryFormat {
public:
    static RegistryNode ToNode(const Cabinet& cabinet);
    // Values of forms this format does not write are skipped.
    static CabinetPtr FromNode(const RegistryNode& node);
};

}  // namespace vx::core
