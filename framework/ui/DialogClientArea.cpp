#include "ui/DialogClientArea.h"

namespace vx::fw {

DialogClientArea::DialogClientArea(wxWindow* parent)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL)
{
}

wxSize DialogClientArea::DoGetBestSize() const
{
    // The scrolled window's own answer is its minimum once it scrolls.
    return wxPanel::DoGetBestSize();
}

void DialogClientArea::ScrollWindow(int dx, int dy, const wxRect*)
{
    if (!dx && !dy) return;
    for (wxWindow* child : GetChildren()) {
        if (child->IsTopLevel()) continue;
        const wxRect now = child->GetRect();
        child->SetSize(now.x + dx, now.y + dy, now.width, now.height, wxSIZE_ALLOW_MINUS_ONE);
    }
    Refresh();
}

}  // namespace vx::fw
