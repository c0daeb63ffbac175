// Apply of the Preferences dialog: every page that exists is asked, in the fixed apply order,
// to validate and store its values; the first that refuses stops the walk. Only a walk that
// every page accepted records the page last applied ("kLastUsedPreferences", not announced).
#pragma once

#include <vector>

#include "PrefApplicable.h"
#include "VxTypes.h"

class PrefApplyWalk {
public:
    static constexpr const char* kLastUsedKey = "kLastUsedPreferences";

    // Pages in apply order (pages never shown are not in the list). Returns the page that
    // refused, or null when all accepted and the current page was recorded in `prefs`.
    static PrefApplicable* Run(const std::vector<PrefApplicable*>& pages, Cab prefs, ASInt32 currentPage);
};
