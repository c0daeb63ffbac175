// The web link a plug-in gives for the plug-in manager: opened in the user's programs only as an
// http, https or mailto address, handed to xdg-open as one argument (no shell).
#pragma once

#include <string>

class PluginLink {
public:
    static bool IsOpenable(const std::wstring& link);
    // False for any other link or when it could not be handed over.
    static bool Open(const std::wstring& link);
};
