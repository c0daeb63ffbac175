// The per-user private temporary folder ($TMPDIR or /tmp, then "velox-<uid>", mode 0700).
#pragma once

#include <string>

// The folder with a trailing "/", created when missing; false (errno set) when it cannot be made
// or is not a private folder of this user.
bool QzPrivateTempFolder(std::string& folder);
