#include "PreferenceStoreSchedule.h"

PreferenceStoreSchedule::PreferenceStoreSchedule(CVxAVIdleProcs& idleProcs, CVxAVAppPreference& preferences,
                                                 int major, ASInt32 periodMs)
    : m_idleProcs(idleProcs), m_preferences(preferences), m_major(major), m_periodMs(periodMs)
{
}

PreferenceStoreSchedule::~PreferenceStoreSchedule()
{
    if (m_scheduled) m_idleProcs.Unregister(&StorePreferencesIdleProc, this);
}

void PreferenceStoreSchedule::OnIdle()
{
    if (m_scheduled || m_storedChanges == m_preferences.ChangeCount()) return;
    m_scheduled = true;
    m_idleProcs.Register(&StorePreferencesIdleProc, this, m_periodMs);
}

void PreferenceStoreSchedule::StorePreferencesIdleProc(void* schedule)
{
    static_cast<PreferenceStoreSchedule*>(schedule)->Store();
}

void PreferenceStoreSchedule::Store()
{
    // A store that failed is tried again at the next period.
    if (!m_preferences.StoreWhileRunning(m_major)) return;
    // Read after the store, which takes the session-only entry out and puts it back.
    m_storedChanges = m_preferences.ChangeCount();
    m_scheduled = false;
    m_idleProcs.Unregister(&StorePreferencesIdleProc, this);
}
