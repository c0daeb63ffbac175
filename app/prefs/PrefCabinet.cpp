/*
 * Reads and writes the keys of one cabinet and tells the application about changes. The Put
 * methods read the stored value first and return early when it is equal, the Store methods write
 * blindly, and the Rewrite methods write in any case but announce only a difference. Each
 * announcement comes after its write, so a listener that reads the key finds the new value.
 */
#include "PrefCabinet.h"

#include "host/HostApplication.h"
#include "Registry/QzPreferenceText.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/AVNotifications.h"

// The name is kept as a pointer, not copied, and Announce passes it on later, so it must outlive
// this object; a string literal does.
PrefCabinet::PrefCabinet(const char* name) : m_name(name), m_cab(TheHostApplication().preferences.GetCab(name)) {}

bool PrefCabinet::GetBool(const char* key, bool defaultValue) const
{
    return VX_ENTRY(gASExtraHFT, ASExtra_CabGetBool)(m_cab, key, defaultValue ? 1 : 0) != 0;
}

ASInt32 PrefCabinet::GetInt(const char* key, ASInt32 defaultValue) const
{
    return VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(m_cab, key, defaultValue);
}

double PrefCabinet::GetDouble(const char* key, double defaultValue) const
{
    return VX_ENTRY(gASExtraHFT, ASExtra_CabGetDouble)(m_cab, key, defaultValue);
}

std::wstring PrefCabinet::GetText(const char* key) const
{
    const wchar_t* text = CabGetWideText(m_cab, key);
    // A std::wstring must not be built from a null pointer, so null becomes the empty text here;
    // HasText tells the two apart.
    return text ? text : L"";
}

bool PrefCabinet::HasText(const char* key) const
{
    return CabGetWideText(m_cab, key) != nullptr;
}

bool PrefCabinet::Known(const char* key) const
{
    return VX_ENTRY(gASExtraHFT, ASExtra_CabKnown)(m_cab, key) != 0;
}

bool PrefCabinet::PutBool(const char* key, bool value, bool defaultValue, const BeforeChange& before)
{
    if (GetBool(key, defaultValue) == value) return false;
    // The cabinet still holds the old value here, and an exception from the callback leaves it
    // unwritten and unannounced.
    if (before) before();
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(m_cab, key, value ? 1 : 0);
    Announce(key);
    return true;
}

bool PrefCabinet::PutInt(const char* key, ASInt32 value, ASInt32 defaultValue, bool evenWhenAbsent)
{
    // With 5 as both value and default and no stored key, GetInt gives 5 and a plain call writes
    // nothing; evenWhenAbsent then stores and announces the 5.
    if (GetInt(key, defaultValue) == value && !(evenWhenAbsent && !Known(key))) return false;
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(m_cab, key, value);
    Announce(key);
    return true;
}

bool PrefCabinet::PutDouble(const char* key, double value, double defaultValue)
{
    if (GetDouble(key, defaultValue) == value) return false;
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutDouble)(m_cab, key, value);
    Announce(key);
    return true;
}

bool PrefCabinet::PutText(const char* key, const std::wstring& value)
{
    // Putting the empty text under an absent key therefore leaves the key absent.
    if (GetText(key) == value) return false;
    CabPutWideText(m_cab, key, value.c_str());
    Announce(key);
    return true;
}

void PrefCabinet::StoreBool(const char* key, bool value)
{
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(m_cab, key, value ? 1 : 0);
}

void PrefCabinet::StoreInt(const char* key, ASInt32 value)
{
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(m_cab, key, value);
}

void PrefCabinet::StoreText(const char* key, const std::wstring& value)
{
    CabPutWideText(m_cab, key, value.c_str());
}

void PrefCabinet::RewriteText(const char* key, const std::wstring& value)
{
    // Compared before storing, since afterwards the old value is gone.
    const bool changed = GetText(key) != value;
    StoreText(key, value);
    if (changed) Announce(key);
}

void PrefCabinet::RewriteInt(const char* key, ASInt32 value, ASInt32 defaultValue)
{
    const bool changed = GetInt(key, defaultValue) != value;
    StoreInt(key, value);
    if (changed) Announce(key);
}

void PrefCabinet::Announce(const char* key) const
{
    TheHostApplication().BroadcastNotification(AVAppPreferenceChanged_Selector, m_name, key);
}
