// Opens the browser-engine module on first use and makes engines from it.
#pragma once

#include <memory>
#include <string>

#include "HtmlEngine.h"

namespace vx::html {

class HtmlEngineModule {
public:
    static constexpr const char* kFileName = "libvx_html_webkit.so";

    // Null when the module cannot be opened; error then says why.
    static std::unique_ptr<HtmlEngine> Create(wxWindow* parent, HtmlEngineEvents& events, std::string& error);
};

}  // namespace vx::html
