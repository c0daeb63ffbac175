// Which docking panes were shown, on which side and at what size, kept by the pane's name as one
// text beside the window's placement. The text is read as hostile: lines that are malformed, too
// long, of an unknown side or a size out of range are skipped, and only so many are read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "panes/model/DockSide.h"

class CVxAVDockState {
public:
    struct Pane {
        std::string name;
        vx::panes::DockSide side = vx::panes::DockSide::Left;
        bool shown = false;
        int width = 0;
        int height = 0;
    };

    // Three sides of 50 panes each.
    static constexpr size_t kMaxPanes = 150;
    static constexpr size_t kMaxNameLength = 255;
    static constexpr int kMaxExtent = 32767;

    // A pane whose name cannot be kept on one line, or a second pane of a name, is left out; a
    // name that is not UTF-8 comes back changed and so finds no pane.
    void Add(const Pane& pane);
    // The first pane of that name; null when none.
    const Pane* Find(std::string_view name) const;
    const std::vector<Pane>& Panes() const { return m_panes; }

    std::wstring ToText() const;
    static CVxAVDockState FromText(std::wstring_view text);

private:
    static bool IsValid(const Pane& pane);

    std::vector<Pane> m_panes;
};
