// Keeps the preference tree on disk while the program runs without waking a program at rest:
// once the main loop is idle after events that changed the tree, an idle procedure stores it
// within its period and then removes itself.
#pragma once

#include <optional>

#include "CVxAVAppPreference.h"
#include "CVxAVIdleProcs.h"

class PreferenceStoreSchedule {
public:
    PreferenceStoreSchedule(CVxAVIdleProcs& idleProcs, CVxAVAppPreference& preferences, int major, ASInt32 periodMs);
    ~PreferenceStoreSchedule();
    PreferenceStoreSchedule(const PreferenceStoreSchedule&) = delete;
    PreferenceStoreSchedule& operator=(const PreferenceStoreSchedule&) = delete;

    // The main loop is idle after events. The first call schedules a store: the registry may
    // not hold the tree as it was loaded (an older version's key, defaults put in at start).
    void OnIdle();

private:
    static void StorePreferencesIdleProc(void* schedule);
    void Store();

    CVxAVIdleProcs& m_idleProcs;
    CVxAVAppPreference& m_preferences;
    int m_major;
    ASInt32 m_periodMs;
    // The tree's change count when it was last stored; none before the first store.
    std::optional<ASInt32> m_storedChanges;
    bool m_scheduled = false;
};
