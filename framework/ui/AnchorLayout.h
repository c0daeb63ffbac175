// Keeps a container's children anchored as it grows or shrinks: each child moves and sizes by
// percentages of the container's change from the size it had when the child was added.
#pragma once

#include <vector>

#include <wx/weakref.h>
#include <wx/window.h>

namespace vx::fw {

class AnchorLayout {
public:
    struct Anchor {
        int moveX = 0, moveY = 0, sizeX = 0, sizeY = 0;  // percent of the growth
    };

    explicit AnchorLayout(wxWindow* container);

    void Add(wxWindow* child, const Anchor& anchor);
    void Apply();

    static wxRect Place(const wxRect& initial, const wxSize& growth, const Anchor& anchor);

private:
    struct Entry {
        wxWeakRef<wxWindow> child;
        wxRect initial;
        wxSize containerSize;
        Anchor anchor;
    };

    wxWindow* m_container;
    std::vector<Entry> m_entries;
};

}  // namespace vx::fw
