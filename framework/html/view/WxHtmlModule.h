// Opens the module over wx's HTML library on first use and makes panes and help windows from it.
#pragma once

#include <memory>
#include <string>

#include "HtmlHelpViewer.h"
#include "HtmlPane.h"

class wxSize;

namespace vx::html {

class WxHtmlModule {
public:
    static constexpr const char* kFileName = "libvx_html_wx.so";

    // Null when the module cannot be opened; error then says why.
    static HtmlPane* CreatePane(wxWindow* parent, int id, const wxSize& size, std::string& error);
    static std::unique_ptr<HtmlHelpViewer> CreateHelpViewer(std::string& error);
};

}  // namespace vx::html
