/*
 * Keeps the cloud account's values as registry strings, some in clear and some enciphered with the
 * key given to the constructor. Enciphered text goes from wide text to UTF-16LE bytes, through the
 * cipher and on to hexadecimal digits; reading takes the same steps backwards. Numbers are kept as
 * decimal text and parsed on the way out. Each read or write opens the registry key for itself, so
 * a group of values is not stored as one unit.
 */
#include "CloudAccountStore.h"

#include <cwchar>

#include "CloudLogSource.h"
#include "CloudSettings.h"
#include "Converters/QzText.h"
#include "Utilities/QzGuard.h"

namespace {

constexpr wchar_t kHexDigits[] = L"0123456789ABCDEF";

// The high half of a byte comes first, so 0x3A becomes "3A"; FromHex relies on that order.
std::wstring ToHex(const QzBytes& bytes)
{
    std::wstring hex;
    for (uint8_t b : bytes) {
        hex += kHexDigits[b >> 4];
        hex += kHexDigits[b & 0xF];
    }
    return hex;
}

// Characters other than 0-9 and A-F count as 0.
QzBytes FromHex(const std::wstring& hex)
{
    auto digit = [](wchar_t c) { return c >= L'0' && c <= L'9' ? c - L'0' : c >= L'A' && c <= L'F' ? c - L'A' + 10 : 0; };
    QzBytes bytes;
    // An odd last digit is dropped: "3AF" gives the single byte 0x3A. Testing i + 1 < size rather
    // than i < size - 1 keeps empty text from wrapping around.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<uint8_t>(digit(hex[i]) * 16 + digit(hex[i + 1])));
    return bytes;
}

int64_t ParseDecimal(const std::wstring& text)
{
    wchar_t* end = nullptr;
    const long long value = std::wcstoll(text.c_str(), &end, 10);
    // end stays at the start when no number was read, so "" and "abc" give 0, while "12x" gives
    // 12.
    return end == text.c_str() ? 0 : value;
}

}  // namespace

void CloudAccountStore::WriteString(const wchar_t* valueName, const std::wstring& text) const
{
    CQzRegKey key;
    if (OpenCloudRegistryKey(key, true)) key.SetString(valueName, text.c_str());
}

std::wstring CloudAccountStore::ReadString(const wchar_t* valueName) const
{
    CQzRegKey key;
    std::wstring value;
    if (OpenCloudRegistryKey(key, false)) key.GetString(valueName, value);
    return value;
}

void CloudAccountStore::EncryptDataToRegistry(const wchar_t* valueName, const std::wstring& text) const
{
    // Empty text bypasses the cipher, and DecryptDataFromRegistry likewise stops at an empty value
    // before deciphering.
    if (text.empty()) {
        WriteString(valueName, L"");
        return;
    }
    const std::string plain = QzWideToUtf16LE(text);
    const QzBytes sealed = EncryptWithRandomIV({reinterpret_cast<const uint8_t*>(plain.data()), plain.size()}, m_key);
    // A text that cannot be enciphered is stored empty, never in clear.
    WriteString(valueName, ToHex(sealed));
}

bool CloudAccountStore::DecryptDataFromRegistry(const wchar_t* valueName, std::wstring& out) const
{
    // Set as soon as the key opens, so the result says nothing about whether a value was there or
    // could be deciphered.
    bool opened = false;
    QZ_LOG_AND_GO_ON(kCloudServiceLogSource, "CVeloxCloudService::DecryptDataFromRegistry", [&] {
        CQzRegKey key;
        if (!OpenCloudRegistryKey(key, false)) return;
        opened = true;
        std::wstring value;
        key.GetString(valueName, value);
        // Cleared only once the key is open, which is what leaves out untouched for a missing key.
        out.clear();
        if (value.empty()) return;
        const std::optional<QzBytes> plain = DecryptWithLeadingIV(FromHex(value), m_key);
        // The mask rounds the byte count down to whole two-byte units, 7 to 6 for example. Text
        // that fails to convert is cleared rather than returned in part.
        if (plain && !QzUtf16LEToWide({reinterpret_cast<const char*>(plain->data()), plain->size() & ~size_t{1}}, out))
            out.clear();
    });
    return opened;
}

CloudStoredAccount CloudAccountStore::LoadAccount() const
{
    CloudStoredAccount account;
    DecryptDataFromRegistry(L"Mail", account.email);
    DecryptDataFromRegistry(L"AccessToken", account.token);
    DecryptDataFromRegistry(L"Name", account.name);
    return account;
}

void CloudAccountStore::SaveAccount(const CloudStoredAccount& account) const
{
    EncryptDataToRegistry(L"Mail", account.email);
    EncryptDataToRegistry(L"AccessToken", account.token);
    EncryptDataToRegistry(L"Name", account.name);
}

void CloudAccountStore::SaveLoginDate(std::time_t now, const std::wstring& name) const
{
    WriteString(L"LoginDate", std::to_wstring(static_cast<long long>(now)));
    EncryptDataToRegistry(L"Name", name);
}

int64_t CloudAccountStore::GetLoginDate() const { return ParseDecimal(ReadString(L"LoginDate")); }

// The value is emptied, not removed; ParseDecimal turns the empty text into 0, the same answer
// GetLoginDate gives for a missing value.
void CloudAccountStore::ClearLoginDate() const { WriteString(L"LoginDate", L""); }

void CloudAccountStore::SaveAccountType(const std::wstring& type) const { WriteString(L"AccountType", type); }

std::wstring CloudAccountStore::LoadAccountType() const { return ReadString(L"AccountType"); }

void CloudAccountStore::SaveWorkflowCount(int32_t count) const { WriteString(L"WorkflowCount", std::to_wstring(count)); }

// A count written by SaveWorkflowCount fits in 32 bits, so the narrowing loses nothing of it.
int32_t CloudAccountStore::LoadWorkflowCount() const { return static_cast<int32_t>(ParseDecimal(ReadString(L"WorkflowCount"))); }
