/*
 * Records where each child stood and how large the container was, then recomputes every live
 * child's rectangle from those records whenever the container is resized.
 */
#include "ui/AnchorLayout.h"

namespace vx::fw {

AnchorLayout::AnchorLayout(wxWindow* container) : m_container(container)
{
    // The handler captures this object, so the layout must live as long as the container can send
    // size events. Skip lets other size handlers run too.
    container->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        Apply();
    });
}

void AnchorLayout::Add(wxWindow* child, const Anchor& anchor)
{
    m_entries.push_back({child, child->GetRect(), m_container->GetClientSize(), anchor});
}

void AnchorLayout::Apply()
{
    const wxSize now = m_container->GetClientSize();
    // Working from the recorded rectangle, not the current one, keeps rounding errors from adding
    // up over many resizes. The weak reference is null once a child is destroyed.
    for (const Entry& entry : m_entries)
        if (entry.child) entry.child->SetSize(Place(entry.initial, now - entry.containerSize, entry.anchor));
}

wxRect AnchorLayout::Place(const wxRect& initial, const wxSize& growth, const Anchor& anchor)
{
    // Integer division drops fractions: growth of 51 at 50 percent adds 25. Sizes stop at 0 when
    // the container shrinks far.
    return wxRect(initial.x + growth.x * anchor.moveX / 100, initial.y + growth.y * anchor.moveY / 100,
                  std::max(0, initial.width + growth.x * anchor.sizeX / 100),
                  std::max(0, initial.height + growth.y * anchor.sizeY / 100));
}

}  // namespace vx::fw
