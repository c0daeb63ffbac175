// Which version of a document the server gave or took: its entity tag and its time of change as
// the server's reply named them ("ETag", "Last-Modified"); either may be missing.
#pragma once

#include <optional>
#include <string>

struct DavVersion {
    std::optional<std::string> etag;
    std::optional<std::string> lastModified;

    bool Known() const { return etag || lastModified; }
};
