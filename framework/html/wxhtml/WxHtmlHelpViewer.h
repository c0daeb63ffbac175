// wx's HTML help controller as an HtmlHelpViewer.
#pragma once

#include <wx/html/helpctrl.h>
#include <wx/weakref.h>

#include "html/view/HtmlHelpViewer.h"

namespace vx::html {

class WxHtmlHelpViewer : public HtmlHelpViewer {
public:
    bool AddBook(const std::wstring& path) override;
    bool Display(int context) override;

private:
    // Escape closes the help window, as it closes the program's other windows.
    void CloseOnEscape();

    wxHtmlHelpController m_controller{wxHF_DEFAULT_STYLE};
    wxWeakRef<wxHtmlHelpFrame> m_closesOnEscape;
};

}  // namespace vx::html
