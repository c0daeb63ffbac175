// The account values of the plug-in's registry key that survive between runs. "Mail",
// "AccessToken" and "Name" are enciphered: the upper-case hexadecimal text of a random IV
// followed by the AES-256 cipher text of the UTF-16LE text; an empty text is stored empty.
// A key that cannot be opened makes reads give nothing and writes do nothing.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "CQzCipher.h"

struct CloudStoredAccount {
    std::wstring email;
    std::wstring token;
    std::wstring name;
};

class CloudAccountStore {
public:
    explicit CloudAccountStore(QzBytes cipherKey) : m_key(std::move(cipherKey)) {}

    void EncryptDataToRegistry(const wchar_t* valueName, const std::wstring& text) const;
    // False when the key is missing (out untouched); a value that does not decipher gives "".
    bool DecryptDataFromRegistry(const wchar_t* valueName, std::wstring& out) const;

    // Empty when the key is missing.
    CloudStoredAccount LoadAccount() const;
    void SaveAccount(const CloudStoredAccount& account) const;

    // "LoginDate": seconds since 1970 (UTC); the name is enciphered again with a fresh IV.
    void SaveLoginDate(std::time_t now, const std::wstring& name) const;
    // 0 when the key, the value or a number is missing.
    int64_t GetLoginDate() const;
    void ClearLoginDate() const;

    void SaveAccountType(const std::wstring& type) const;
    std::wstring LoadAccountType() const;
    void SaveWorkflowCount(int32_t count) const;
    // 0 for a missing value.
    int32_t LoadWorkflowCount() const;

private:
    void WriteString(const wchar_t* valueName, const std::wstring& text) const;
    std::wstring ReadString(const wchar_t* valueName) const;

    QzBytes m_key;
};
