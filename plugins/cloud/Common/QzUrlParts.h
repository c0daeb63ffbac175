// The parts of an http or https address that cookies and the request headers look at.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct QzUrlParts {
    std::string scheme;  // "http" or "https", lower case
    std::string host;    // lower case, without port and brackets
    std::string path;    // from the first "/" up to the query; "/" when empty
};

// Empty for anything but an absolute http or https address with a host.
std::optional<QzUrlParts> QzSplitUrl(std::string_view url);
