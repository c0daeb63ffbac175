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

}  // namespace vx::fw
