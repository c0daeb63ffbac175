/*
 * Turns a password into enciphered bytes under a 16-byte key. Encipher asks Key for the key on
 * each call, so a changed setting counts from the next call. Key reads hexadecimal text from the
 * registry, has KeyFromHex turn it into bytes, and falls back to kPadding when that gives nothing.
 */
#include "TimeStampPasswordCipher.h"

#include "Registry/CQzRegKey.h"
#include "Registry/QzRegistryPath.h"
#include "Converters/QzText.h"
#include "VxTableCells.h"
#include "tables/COSTable.h"

namespace {

constexpr unsigned char kPadding[TimeStampPasswordCipher::kKeyLength] = {
    0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E, 0x56, 0xFF, 0xFA, 0x01, 0x08};
constexpr int kCipherMethod = 2;

int HexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    return -1;
}

// An empty result means the text is not a key: a length other than 32 or a character that is no
// hexadecimal digit. "4E" gives 4 * 16 + 14 = 78.
std::string KeyFromHex(const std::wstring& hex)
{
    if (hex.size() != 2 * TimeStampPasswordCipher::kKeyLength) return {};
    std::string key;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return {};
        key.push_back(static_cast<char>(high * 16 + low));
    }
    return key;
}

}  // namespace

std::string TimeStampPasswordCipher::Key()
{
    std::wstring path;
    GetRegistryPath(kQzRegSettings, path);
    // The separator is added only when it is missing, so the joined path has a single backslash
    // before the subkey.
    if (!path.empty() && !path.ends_with(L'\\')) path += L'\\';
    CQzRegKey settings;
    std::wstring hex;
    if (settings.Open(HKEY_CURRENT_USER, (path + L"DigSig").c_str(), kQzKeyRead)) settings.GetString(kKeyValue, hex);
    const std::string key = KeyFromHex(hex);
    // The length is passed because the tenth byte of kPadding is zero; read as a C string, the key
    // would end after nine bytes.
    return key.empty() ? std::string(reinterpret_cast<const char*>(kPadding), kKeyLength) : key;
}

std::string TimeStampPasswordCipher::Encipher(const std::wstring& password)
{
    // A password of two letters gives 4 + 2 = 6 bytes.
    const std::string plain = QzWideToUtf16LE(password) + std::string(2, '\0');
    const std::string key = Key();
    std::string out(plain.size(), '\0');
    VX_ENTRY(gCOSHFT, COS_CryptData)(kCipherMethod, key.data(), static_cast<ASInt32>(key.size()), plain.data(),
                                     static_cast<ASInt32>(plain.size()), out.data());
    // As long as the input, and it may hold zero bytes, so callers must go by size() and not by a
    // terminator.
    return out;
}
