#pragma once

#include <string>

namespace vx::html {

// The scheme part of an address, and which addresses may leave the program for the browser.
class UrlScheme {
public:
    // Lower case, without the colon; empty when the address has none.
    static std::wstring Of(const std::wstring& url);
    static bool IsWeb(const std::wstring& url);
};

}  // namespace vx::html
