// Which version of a document the server gave or took: its entity tag and its time of change as
// the server's reply named them ("ETag", "Last-Modified"), and a digest of its bytes as fetched
// or sent; any of them may be missing.
#pragma once

#include <optional>
#include <string>

struct DavVersion {
    std::optional<std::string> etag;
    std::optional<std::string> lastModified;
    std::optional<std::string> digest;

    // The reply named the version in a form a request can name it back.
    bool Named() const { return etag || lastModified; }
    // A strong tag: an upload can ask the server itself to take it only over that version.
    bool StrongTag() const { return etag && !etag->starts_with("W/"); }
};
