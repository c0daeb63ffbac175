#include "WxHtmlHelpViewer.h"

#include <wx/filename.h>

namespace vx::html {

bool WxHtmlHelpViewer::AddBook(const std::string& path) { return m_controller.AddBook(wxFileName(path), false); }

}  // namespace vx::html
