#pragma once

#include <string>

#include "tables/ASFileSysRecord.h"

namespace vx::core {

// Files and folders of the default file system by path.
class PosixItem {
public:
    // A missing item is no error: isThere stays 0.
    static ASErrorCode GetProps(const std::string& path, ASFileSysItemPropsRec& props);
    // An existing folder is no error; a file in its place is.
    static ASErrorCode CreateFolder(const std::string& path, bool withParents);
};

}  // namespace vx::core
