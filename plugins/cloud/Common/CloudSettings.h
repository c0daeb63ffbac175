// The values of the plug-in's registry key (HKEY_CURRENT_USER, the settings path followed by
// "VeloxCloud"): the base address override, and the keys the service is built with, each a
// setting whose default is the built-in value.
#pragma once

#include <string>

#include "CQzCipher.h"
#include "Registry/CQzRegKey.h"

struct CloudSettings {
    static constexpr const wchar_t* kProductionAddress = L"https://cloud.veloxpdf.com";
    static constexpr const wchar_t* kDeveloperAddress = L"https://dev-cloud.veloxpdf.com";

    std::wstring baseAddress;
    std::wstring queryApiKey;   // 40 letters and digits, in the status and file request paths
    std::wstring headerApiKey;  // 32 lower-case hexadecimal digits, in the header block
    QzBytes cipherKey;          // 32 bytes: AES-256 for the enciphered account values

    // Reads the key without creating it; a missing or malformed value takes its default.
    static CloudSettings Read();
};

// The key path below HKEY_CURRENT_USER.
std::wstring CloudRegistryKeyPath();
// Opens the key, creating it when create is set; false when it cannot be opened.
bool OpenCloudRegistryKey(CQzRegKey& key, bool create);
