// wx's HTML help controller as an HtmlHelpViewer.
#pragma once

#include <wx/html/helpctrl.h>

#include "html/view/HtmlHelpViewer.h"

namespace vx::html {

class WxHtmlHelpViewer : public HtmlHelpViewer {
public:
    bool AddBook(const std::string& path) override;
    bool Display(int context) override { return m_controller.Display(context); }

private:
    wxHtmlHelpController m_controller{wxHF_DEFAULT_STYLE};
};

}  // namespace vx::html
