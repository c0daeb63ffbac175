// One open key of the shared registry store, with string values.
#pragma once

#include <string>

#include "RegistryRoot.h"

// Access rights as Windows numbers them; the 64/32-bit view flags are accepted and ignored.
constexpr unsigned kQzKeyRead = 0x20019;
constexpr unsigned kQzKeyWrite = 0x20006;
constexpr unsigned kQzKeyAllAccess = 0xF003F;
constexpr unsigned kQzKeyWow64_64Key = 0x0100;

constexpr vx::RegistryRoot HKEY_CURRENT_USER = vx::RegistryRoot::CurrentUser;
constexpr vx::RegistryRoot HKEY_LOCAL_MACHINE = vx::RegistryRoot::LocalMachine;

class CQzRegKey {
public:
    CQzRegKey() = default;
    ~CQzRegKey() { Close(); }

    bool Open(vx::RegistryRoot parent, const wchar_t* subKey, unsigned access);
    // Opens the key, creating it when missing, with all access.
    bool Create(vx::RegistryRoot parent, const wchar_t* subKey);
    bool SetString(const wchar_t* valueName, const wchar_t* text);
    // The value's data of any type read as UTF-16 text up to its first zero; false, with out
    // emptied, when the value is missing or has no data.
    bool GetString(const wchar_t* valueName, std::wstring& out) const;
    bool DeleteValue(const wchar_t* valueName);
    void Close();
    bool IsOpen() const { return m_open; }

private:
    void Opened(vx::RegistryRoot root, const wchar_t* path, bool writable);

    bool m_open = false;
    vx::RegistryRoot m_root = vx::RegistryRoot::CurrentUser;
    std::wstring m_path;
    bool m_writable = false;
};
