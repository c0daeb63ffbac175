/*
 * Converts dropped names to the program's paths and runs the handler under EventGuard, whose
 * result answers the drop.
 */
#include "ui/FileDropTarget.h"

#include "model/EventGuard.h"
#include "ui/ToolkitPath.h"

namespace vx::fw {

bool FileDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& files)
{
    std::vector<std::wstring> paths;
    for (const wxString& file : files) paths.push_back(ToolkitPath::FromToolkit(file));
    return EventGuard::Run("framework\\FileDropTarget", [&] { m_handler(paths); });
}

}  // namespace vx::fw
