// The preference tree: a root cabinet held by the core, loaded from the registry at start-up
// (from an older version's key when the current one has none) and stored back at exit, and while
// the program runs so that a setting outlives a program that is killed.
#pragma once

#include <string>

#include "VxTypes.h"

class CVxAVAppPreference {
public:
    static constexpr const char* kMainCab = "kPreferences";
    // The entry of the main cabinet that lives for one run only: it is never stored.
    static constexpr const char* kSessionOnlyKey = "kLastUsedPreferences";

    CVxAVAppPreference() = default;
    CVxAVAppPreference(const CVxAVAppPreference&) = delete;
    CVxAVAppPreference& operator=(const CVxAVAppPreference&) = delete;
    ~CVxAVAppPreference() { Destroy(); }

    // "Software\Velox\Zenit\<major>.0\Settings\Preferences" and its older forms.
    static std::string KeyPath(int major);
    // The newest older key that exists for a program of this major version; the version-7 path
    // when none exists; empty for version 7 and below.
    static std::string OlderKeyPath(int major);

    void Initialize(int major);
    bool Load(const char* keyPath, const char* olderKeyPath);
    // The named sub-cabinet of the root, made when missing; the root keeps it.
    Cab GetCab(const char* name);
    // The program's own cabinet, "kPreferences", and its values (the default when missing).
    Cab Main() { return GetCab(kMainCab); }
    bool Bool(const char* key, bool defaultValue);
    ASInt32 Int(const char* key, ASInt32 defaultValue);
    bool Store(int major);
    // Stores the tree as the exit would, without the session-only entry, which stays in memory.
    // The registry is not written when it holds the tree already.
    bool StoreWhileRunning(int major);
    void RemoveSessionOnlyEntries();
    // Changes whenever the tree changes; equal counts: the same tree.
    ASInt32 ChangeCount() const;
    bool Destroy();
    Cab Root() const { return m_root; }

private:
    Cab m_root = nullptr;
};
