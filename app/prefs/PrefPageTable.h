// The entries of the Preferences dialog's tree: page number, label, parent entry, and the page
// class that shows it. Entries that share a page class share one page object; the class's
// place in the Apply order identifies it. A new page is one row here (README.md).
#pragma once

#include <functional>
#include <vector>

#include <wx/window.h>

#include "PrefSharedValues.h"

class PrefPage;

struct PrefPageEntry {
    using Factory = std::function<PrefPage*(wxWindow* parent, PrefSharedValues& shared)>;

    int page;
    int labelId;
    // 0 for an entry at the tree's root.
    int parent;
    // The page class's step in the Apply walk (1 to 34); entries of one class share it.
    int applyStep;
    Factory make;
    // Null for an entry the tree always has; else whether the tree has it this time.
    bool (*offered)() = nullptr;
};

class PrefPageTable {
public:
    static constexpr int kGeneralPage = 20;
    static constexpr int kHighestPage = 40;

    // In insertion order: every entry after its parent.
    static const std::vector<PrefPageEntry>& Entries();
    // Null for a number without an entry.
    static const PrefPageEntry* Find(int page);
};
