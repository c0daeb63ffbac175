#include "CQzRegKey.h"

#include "Converters/QzText.h"
#include "RegistryStore.h"

namespace {

constexpr unsigned kWriteRights = 0x0006;  // KEY_SET_VALUE | KEY_CREATE_SUB_KEY

const wchar_t* OrEmpty(const wchar_t* text) { return text ? text : L""; }

template <typename Number>
std::string LittleEndian(Number number)
{
    std::string bytes(sizeof number, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(number & 0xFF);
        number >>= 8;
    }
    return bytes;
}

// The value's data as the registry hands it to a reader, whatever its type: texts in UTF-16LE,
// each item of a multi-string ended by a zero and the list by another.
std::string DataBytes(const vx::RegistryValue& value)
{
    if (const std::wstring* text = value.AsString()) return QzWideToUtf16LE(*text);
    if (const uint32_t* number = value.AsDWord()) return LittleEndian(*number);
    if (const uint64_t* number = value.AsQWord()) return LittleEndian(*number);
    if (const std::vector<uint8_t>* bytes = value.AsBinary()) return std::string(bytes->begin(), bytes->end());
    std::string bytes;
    for (const std::wstring& item : *value.AsMultiString()) bytes += QzWideToUtf16LE(item) + std::string(2, '\0');
    return bytes + std::string(2, '\0');
}

// The UTF-16 text the data holds up to its first zero unit (the data need not end with one).
std::string TextUnits(std::string data)
{
    if (data.size() % 2 != 0) data.push_back('\0');
    for (size_t i = 0; i < data.size(); i += 2)
        if (data[i] == '\0' && data[i + 1] == '\0') return data.substr(0, i);
    return data;
}

}  // namespace

bool CQzRegKey::Open(vx::RegistryRoot parent, const wchar_t* subKey, unsigned access)
{
    Close();
    const vx::RegistryStore store(parent);
    if (!store.KeyExists(OrEmpty(subKey))) return false;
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
    if (!value) return false;
    // The value's type is not looked at: its data is read as text.
    const std::string data = DataBytes(*value);
    return !data.empty() && QzUtf16LEToWide(TextUnits(data), out);
}

bool CQzRegKey::DeleteValue(const wchar_t* valueName)
{
    return m_open && m_writable && vx::RegistryStore(m_root).DeleteValue(m_path, OrEmpty(valueName));
}
