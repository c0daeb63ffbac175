// The file of one registry root: locked reads, and edits written back atomically.
#pragma once

#include <functional>

#include "RegistryFormat.h"
#include "RegistryLocation.h"
#include "RegistryNode.h"

namespace vx {

// What an edit did to the keys it was given.
enum class RegistryEdit {
    Refused,    // failed; nothing is written
    Unchanged,  // succeeded without a change; nothing is written
    Changed,    // succeeded; the keys are written back
};

class RegistryFile {
public:
    explicit RegistryFile(RegistryLocation location) : m_location(std::move(location)) {}

    // The root key as stored; empty when the file is missing or unreadable.
    RegistryNode Read() const;
    // Under the exclusive lock: reads the current keys, applies the edit and replaces the file.
    // A damaged file is first kept as a copy beside it, so that no unread data is lost.
    bool Update(const std::function<RegistryEdit(RegistryNode&)>& edit) const;
    // Whether this process read the file while it was damaged.
    bool FoundDamaged() const;

private:
    bool KeepDamagedCopy(std::string_view bytes) const;
    RegistryFormat::Parsed Parse(std::string_view bytes) const;

    RegistryLocation m_location;
};

}  // namespace vx
