/*
 * Reads the cloud settings from the registry and puts built-in values in place of what is missing
 * or malformed. CloudSettings::Read opens the key, fetches one value after another as text and
 * checks its form. ReadString turns a key that did not open into empty text, so one path serves
 * both a user without the key and a bad value. Read reports no error to its caller.
 */
#include "CloudSettings.h"

#include <cwctype>

#include "Registry/QzRegistryPath.h"

namespace {

constexpr const wchar_t* kDefaultQueryApiKey = L"Vx3Gi8Sz5Ra3Tk1Lf6Ty1Rm0Iu0Xp8Dg4Mt4Rt9I";
constexpr const wchar_t* kDefaultHeaderApiKey = L"3f69cef8ac86d09188ffea9b63d89943";
constexpr const wchar_t* kDefaultCipherKey = L"7A3E9C51D2B84F06A1C7E35B9D2F4861C0E5A7B39D1F2C846E0B5A9D3C7F1E28";
constexpr size_t kCipherKeyLength = 32;

std::wstring ReadString(const CQzRegKey& key, const wchar_t* name)
{
    std::wstring value;
    if (key.IsOpen()) key.GetString(name, value);
    return value;
}

template <class Accepts>
bool IsWordOf(const std::wstring& text, size_t length, Accepts accepts)
{
    if (text.size() != length) return false;
    for (wchar_t c : text)
        if (c > 0x7F || !accepts(c)) return false;
    return true;
}

int HexValue(wchar_t c)
{
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    return -1;
}

// Two hex digits make one byte, the first being the high half: "7A" gives 7 * 16 + 10 = 122. A
// wrong length or a single bad digit yields an empty result, which Read takes as the sign to use
// the default.
QzBytes KeyBytes(const std::wstring& hex)
{
    QzBytes bytes;
    if (hex.size() != kCipherKeyLength * 2) return bytes;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexValue(hex[i]);
        const int low = HexValue(hex[i + 1]);
        if (high < 0 || low < 0) return {};
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return bytes;
}

// A non-empty Domain wins over DeveloperMode and is taken as it stands, without a check of its
// form.
std::wstring BaseAddress(const CQzRegKey& key)
{
    std::wstring domain = ReadString(key, L"Domain");
    if (!domain.empty()) return domain;
    const std::wstring developer = ReadString(key, L"DeveloperMode");
    return wcscasecmp(developer.c_str(), L"true") == 0 ? CloudSettings::kDeveloperAddress
                                                       : CloudSettings::kProductionAddress;
}

}  // namespace

std::wstring CloudRegistryKeyPath()
{
    std::wstring path;
    GetRegistryPath(kQzRegSettings, path);
    if (!path.ends_with(L'\\')) path += L'\\';
    return path + L"VeloxCloud";
}

bool OpenCloudRegistryKey(CQzRegKey& key, bool create)
{
    const std::wstring path = CloudRegistryKeyPath();
    return create ? key.Create(HKEY_CURRENT_USER, path.c_str()) : key.Open(HKEY_CURRENT_USER, path.c_str(), kQzKeyAllAccess);
}

CloudSettings CloudSettings::Read()
{
    CQzRegKey key;
    // The result can be ignored because ReadString tests IsOpen itself.
    OpenCloudRegistryKey(key, false);
    CloudSettings settings;
    settings.baseAddress = BaseAddress(key);
    settings.queryApiKey = ReadString(key, L"QueryApiKey");
    // ASCII letters and digits, whatever the user's locale counts as one.
    if (!IsWordOf(settings.queryApiKey, 40, [](wchar_t c) { return c < 0x80 && std::iswalnum(c); }))
        settings.queryApiKey = kDefaultQueryApiKey;
    settings.headerApiKey = ReadString(key, L"HeaderApiKey");
    if (!IsWordOf(settings.headerApiKey, 32, [](wchar_t c) { return std::iswdigit(c) || (c >= L'a' && c <= L'f'); }))
        settings.headerApiKey = kDefaultHeaderApiKey;
    settings.cipherKey = KeyBytes(ReadString(key, L"TokenCipherKey"));
    // The default passes through the same conversion, so it must stay at 64 hex digits or the key
    // ends up empty.
    if (settings.cipherKey.empty()) settings.cipherKey = KeyBytes(kDefaultCipherKey);
    return settings;
}
