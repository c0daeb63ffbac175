// Hands files dropped on a window to a callback as wide paths.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/dnd.h>

namespace vx::fw {

class FileDropTarget : public wxFileDropTarget {
public:
    using Handler = std::function<void(const std::vector<std::wstring>& paths)>;

    explicit FileDropTarget(Handler handler) : m_handler(std::move(handler)) {}
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;
    // Hands the paths over as if they were dropped here.
    void Deliver(const std::vector<std::wstring>& paths) const { m_handler(paths); }

private:
    Handler m_handler;
};

}  // namespace vx::fw
