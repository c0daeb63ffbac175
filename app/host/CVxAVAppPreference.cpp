/*
 * Holds the preferences as a tree of cabinets under m_root, loaded from a registry key that
 * depends on the major version. Initialize comes first and falls back to an empty root when
 * loading fails, so later reads get their defaults. Store writes the tree back, StoreWhileRunning
 * does so without the session-only entry, and Destroy gives the tree up. Loading, storing and
 * destroying log their failures and report them as false, while Bool and Int let exceptions
 * through.
 */
#include "CVxAVAppPreference.h"

#include <cstdio>
#include <optional>

#include "Registry/CQzRegKey.h"
#include "Utf8.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"

namespace {

constexpr const char* kSource = "CVxAVAppPreference";
constexpr int kOldestNewNamingMajor = 8;
constexpr int kOldNamingMajor = 7;

std::string FormatKeyPath(const char* pattern, int major)
{
    char path[256];
    std::snprintf(path, sizeof path, pattern, major);
    return path;
}

bool KeyExists(const std::string& path)
{
    CQzRegKey key;
    return key.Open(HKEY_CURRENT_USER, vx::Utf8::ToWide(path, vx::Utf8Policy::Replace).c_str(), kQzKeyRead);
}

}  // namespace

std::string CVxAVAppPreference::KeyPath(int major)
{
    // Major 8 and above use the first pattern, 7 and below the second, so the lookup of older
    // settings crosses from one naming to the other between 8 and 7.
    const char* pattern = major >= kOldestNewNamingMajor ? "Software\\Velox\\Zenit\\%d.0\\Settings\\Preferences"
                                                         : "Software\\Velox PDF\\Zenithal\\%d.0\\Settings\\Preferences";
    return FormatKeyPath(pattern, major);
}

std::string CVxAVAppPreference::OlderKeyPath(int major)
{
    // For major 10 the keys of 9, 8 and 7 are tried in that order and the first that exists is
    // taken. If none exists the path for 7 is returned all the same, so a result does not prove
    // that the key is there. Major 7 and below have no older key and give an empty string.
    if (major <= kOldNamingMajor) return {};
    for (int older = major - 1; older >= kOldNamingMajor; --older)
        if (KeyExists(KeyPath(older))) return KeyPath(older);
    return KeyPath(kOldNamingMajor);
}

void CVxAVAppPreference::Initialize(int major)
{
    const std::string older = OlderKeyPath(major);
    // The empty string becomes null, which stands for no older key.
    Load(KeyPath(major).c_str(), older.empty() ? nullptr : older.c_str());
}

bool CVxAVAppPreference::Load(const char* keyPath, const char* olderKeyPath)
{
    try {
        m_root = VX_ENTRY(gASExtraHFT, ASExtra_CabLoadFromRegistry)(keyPath, olderKeyPath);
        return true;
    } catch (...) {
        vx::LogHandledException(kSource, "CVxAVAppPreference::Load", __LINE__);
    }
    // An empty cabinet takes the place of the one that could not be loaded, so the getters still
    // have a root to work on. The result stays false, which tells the caller that no stored
    // settings were read.
    VX_GUARD_TRY
    m_root = VX_ENTRY(gASExtraHFT, ASExtra_CabNew)();
    VX_GUARD_SWALLOW(kSource, (void)0)
    return false;
}

// Returns the named cabinet under the root and creates it on first use. A failure is logged and
// can leave the result null.
Cab CVxAVAppPreference::GetCab(const char* name)
{
    Cab cab = nullptr;
    try {
        if (VX_ENTRY(gASExtraHFT, ASExtra_CabKnown)(m_root, name))
            return VX_ENTRY(gASExtraHFT, ASExtra_CabGetCab)(m_root, name);
        cab = VX_ENTRY(gASExtraHFT, ASExtra_CabNew)();
        VX_ENTRY(gASExtraHFT, ASExtra_CabPutCab)(m_root, name, cab);
    } catch (...) {
        vx::LogHandledException(kSource, "CVxAVAppPreference::GetCab", __LINE__);
    }
    return cab;
}

bool CVxAVAppPreference::Bool(const char* key, bool defaultValue)
{
    return VX_ENTRY(gASExtraHFT, ASExtra_CabGetBool)(Main(), key, defaultValue) != 0;
}

ASInt32 CVxAVAppPreference::Int(const char* key, ASInt32 defaultValue)
{
    return VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(Main(), key, defaultValue);
}

bool CVxAVAppPreference::Store(int major)
{
    try {
        return VX_ENTRY(gASExtraHFT, ASExtra_CabStoreToRegistry)(m_root, KeyPath(major).c_str()) != 0;
    } catch (...) {
        vx::LogHandledException(kSource, "CVxAVAppPreference::Store", __LINE__);
    }
    return false;
}

bool CVxAVAppPreference::StoreWhileRunning(int major)
{
    // The optional keeps an absent entry apart from one whose value is 0. With a value of 3, the
    // entry is removed, the tree is stored without it, and 3 is put back for the rest of the
    // session.
    std::optional<ASInt32> sessionValue;
    VX_GUARD_TRY
    if (VX_ENTRY(gASExtraHFT, ASExtra_CabKnown)(Main(), kSessionOnlyKey)) {
        sessionValue = VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(Main(), kSessionOnlyKey, 0);
        RemoveSessionOnlyEntries();
    }
    // If the entry cannot be read or taken out, nothing is stored, so that it does not reach the
    // registry.
    VX_GUARD_SWALLOW(kSource, return false)
    const bool stored = Store(major);
    // Runs whether or not the store succeeded, since the running session still needs the value. A
    // failure here does not change the result, which speaks only of the store.
    VX_GUARD_TRY
    if (sessionValue) VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(Main(), kSessionOnlyKey, *sessionValue);
    VX_GUARD_SWALLOW(kSource, (void)0)
    return stored;
}

void CVxAVAppPreference::RemoveSessionOnlyEntries()
{
    Cab cab = Main();
    if (VX_ENTRY(gASExtraHFT, ASExtra_CabKnown)(cab, kSessionOnlyKey))
        VX_ENTRY(gASExtraHFT, ASExtra_CabRemove)(cab, kSessionOnlyKey);
}

ASInt32 CVxAVAppPreference::ChangeCount() const
{
    // 0 also stands for a missing root or a failed call.
    VX_GUARD_TRY
    if (m_root) return VX_ENTRY(gASExtraHFT, ASExtra_CabChangeCount)(m_root);
    VX_GUARD_SWALLOW(kSource, (void)0)
    return 0;
}

bool CVxAVAppPreference::Destroy()
{
    if (!m_root) return false;
    Cab root = m_root;
    // Cleared before anything that can fail, so a second call finds no root and cannot destroy the
    // same cabinet again.
    m_root = nullptr;
    // Without the core (after it terminated) the cabinets can no longer be given back.
    if (!gASExtraHFT.table) return false;
    try {
        VX_ENTRY(gASExtraHFT, ASExtra_CabDestroy)(root);
        return true;
    } catch (...) {
        vx::LogHandledException(kSource, "CVxAVAppPreference::Destroy", __LINE__);
    }
    return false;
}
