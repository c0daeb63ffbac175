// The file URI of a path's bytes, as the desktop's file manager and browser take it: every byte
// outside ASCII's unreserved characters and "/" percent-encoded, whatever the user's locale calls a
// letter, so a name's bytes that are not UTF-8 reach the address unchanged.
#pragma once

#include <string>

class FileUri {
public:
    static std::string Of(const std::string& path);
};
