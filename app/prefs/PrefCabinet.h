// The preference pages' access to a named cabinet: values are read with the default the page
// shows, and a value is written, and AVAppPreferenceChanged (cabinet, key) broadcast, only when
// it differs from what is stored. Core errors pass to the caller (the page's guard).
#pragma once

#include <functional>
#include <string>

#include "VxTypes.h"

class PrefCabinet {
public:
    // Runs after a changed value is known and before it is written and announced.
    using BeforeChange = std::function<void()>;

    // A cabinet of the preference store's root ("kPreferences" and its neighbours).
    explicit PrefCabinet(const char* name);
    PrefCabinet(const char* name, Cab cab) : m_name(name), m_cab(cab) {}

    Cab Get() const { return m_cab; }
    const char* Name() const { return m_name; }

    bool GetBool(const char* key, bool defaultValue) const;
    ASInt32 GetInt(const char* key, ASInt32 defaultValue) const;
    double GetDouble(const char* key, double defaultValue) const;
    // Empty when the key is absent.
    std::wstring GetText(const char* key) const;
    // A text is stored under the key, the empty text too.
    bool HasText(const char* key) const;
    bool Known(const char* key) const;

    // Each returns whether the value was written. `evenWhenAbsent` also writes a key that is
    // not stored yet, though its value equals the default.
    bool PutBool(const char* key, bool value, bool defaultValue, const BeforeChange& before = {});
    bool PutInt(const char* key, ASInt32 value, ASInt32 defaultValue, bool evenWhenAbsent = false);
    // Compared exactly.
    bool PutDouble(const char* key, double value, double defaultValue);
    // Compared case-sensitively; an absent key counts as the empty text.
    bool PutText(const char* key, const std::wstring& value);

    // Writes without comparing and without announcing.
    void StoreBool(const char* key, bool value);
    void StoreInt(const char* key, ASInt32 value);
    void StoreText(const char* key, const std::wstring& value);
    // Writes the value, changed or not, and announces it only when it changed (an absent text
    // counts as empty, an absent number as the default).
    void RewriteText(const char* key, const std::wstring& value);
    void RewriteInt(const char* key, ASInt32 value, ASInt32 defaultValue);
    // Broadcasts AVAppPreferenceChanged (cabinet, key).
    void Announce(const char* key) const;

private:

    const char* m_name;
    Cab m_cab;
};
