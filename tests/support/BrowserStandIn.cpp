/*
 * Writes an executable shell script into a scratch folder and puts its directory ahead of the
 * previous PATH, so name lookups reach the script first.
 */
#include "BrowserStandIn.h"

#include <cstdlib>
#include <string>

BrowserStandIn::BrowserStandIn()
{
    m_folder.Write("bin/xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + Opened().string() +
                                       "'; done\n");
    std::filesystem::permissions(m_folder.Path() / "bin" / "xdg-open", std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    m_folder.SetVariable("PATH", (m_folder.Path() / "bin").string() + (path ? ":" + std::string(path) : ""));
}
