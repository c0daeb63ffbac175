// Opens a web page in the user's browser: only http and https addresses, handed to xdg-open as
// one argument (no shell). False for any other address or when xdg-open cannot be started. When
// no browser can be started the user is told so.
#pragma once

#include <string>

bool QzIsWebPageAddress(const std::wstring& url);
bool QzOpenWebPage(const std::wstring& url);
