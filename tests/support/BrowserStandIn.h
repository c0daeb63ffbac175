// A stand-in for xdg-open, first on the path while it lives, that writes down each argument it
// was given on a line of its own.
#pragma once

#include <filesystem>

#include "ScratchFolder.h"

class BrowserStandIn {
public:
    BrowserStandIn();

    // Made once xdg-open ran.
    std::filesystem::path Opened() const { return m_folder.Path() / "opened.txt"; }

private:
    ScratchFolder m_folder{"vx-browser"};
};
