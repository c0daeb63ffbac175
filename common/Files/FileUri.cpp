/*
 * Builds a file URI by passing a path's bytes one by one through StaysAsItIs.
 */
#include "FileUri.h"

namespace {

bool StaysAsItIs(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string FileUri::Of(const std::string& path)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const unsigned char c : path) {
        if (StaysAsItIs(c)) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            // The unsigned byte splits into two hex digits: 0xC3 becomes %C3, a space %20.
            uri += kHex[c >> 4];
            uri += kHex[c & 0xF];
        }
    }
    return uri;
}
