// The quick-access toolbar's persistence: the user's buttons are kept by the names of their
// elements (run-time elements get new command ids at every start) as string values "Element%d"
// of the registry key "QAT\" of the settings, in toolbar order.
#pragma once

class CVxAVRibbonBar;

class CVxAVQuickAccessToolbar {
public:
    // Replaces the key with one value per named button, in one write; false when it fails.
    static bool Save(const CVxAVRibbonBar& bar);
    // Gives the toolbar the buttons named under the key, in the order the values were written;
    // false (the toolbar keeps its buttons) when there is no key.
    static bool Load(CVxAVRibbonBar& bar);
};
