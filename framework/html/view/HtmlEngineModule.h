// Opens the browser-engine module on first use and makes engines from it.
#pragma once

#include <memory>
#include <string>

#include "HtmlEngine.h"

namespace vx::html {

class HtmlEngineModule {
public:
    static constexpr const char* kFileName = "libvx_html_webkit.so";

    // The folder that holds the module; before the first view. The running program's own folder
    // unless set.
    static void SetFolder(const std::string& folder);
    // Null when the module cannot be opened; error then says why.
    static std::unique_ptr<HtmlEngine> Create(wxWindow* parent, HtmlEngineEvents& events, std::string& error);
};

}  // namespace vx::html
