/*
 * Remembers a root, a path and whether writing is allowed, and makes a RegistryStore for each
 * operation instead of holding a handle. Open and Create close the old key first, so a failure
 * leaves the object closed. Reading a value needs an open key; setting or deleting one also needs
 * a writable key.
 */
#include "CQzRegKey.h"

#include "RegistryStore.h"

namespace {

constexpr unsigned kWriteRights = 0x0006;  // KEY_SET_VALUE | KEY_CREATE_SUB_KEY

const wchar_t* OrEmpty(const wchar_t* text) { return text ? text : L""; }

}  // namespace

bool CQzRegKey::Open(vx::RegistryRoot parent, const wchar_t* subKey, unsigned access)
{
    Close();
    const vx::RegistryStore store(parent);
    if (!store.KeyExists(OrEmpty(subKey))) return false;
    // Asking for write rights is not enough, the store must allow writing too; otherwise the key
    // still opens, for reading only. KEY_READ, 0x20019, has neither bit of the mask.
    Opened(parent, subKey, (access & kWriteRights) != 0 && store.CanWrite());
    return true;
}

bool CQzRegKey::Create(vx::RegistryRoot parent, const wchar_t* subKey)
{
    Close();
    const vx::RegistryStore store(parent);
    if (!store.CanWrite() || !store.CreateKey(OrEmpty(subKey))) return false;
    Opened(parent, subKey, true);
    return true;
}

void CQzRegKey::Opened(vx::RegistryRoot root, const wchar_t* path, bool writable)
{
    m_open = true;
    m_root = root;
    m_path = OrEmpty(path);
    m_writable = writable;
}

void CQzRegKey::Close()
{
    m_open = false;
    m_path.clear();
    m_writable = false;
}

bool CQzRegKey::SetString(const wchar_t* valueName, const wchar_t* text)
{
    if (!m_open || !m_writable) return false;
    return vx::RegistryStore(m_root)
        .SetValue(m_path, OrEmpty(valueName), vx::RegistryValue::FromString(OrEmpty(text)));
}

bool CQzRegKey::GetString(const wchar_t* valueName, std::wstring& out) const
{
    out.clear();
    if (!m_open) return false;
    const auto value = vx::RegistryStore(m_root).GetValue(m_path, OrEmpty(valueName));
    const std::wstring* text = value ? value->AsString() : nullptr;
    // A missing value, one that is no string and an empty string all count as failure.
    if (!text || text->empty()) return false;
    // A stored terminator is not part of the text.
    out = text->substr(0, text->find(L'\0'));
    return true;
}

bool CQzRegKey::DeleteValue(const wchar_t* valueName)
{
    return m_open && m_writable && vx::RegistryStore(m_root).DeleteValue(m_path, OrEmpty(valueName));
}
