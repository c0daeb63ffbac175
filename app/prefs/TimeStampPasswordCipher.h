// The enciphering of a time-stamp server's password as the signature plug-in reads it: the
// password's UTF-16 code units with the terminating zero (2n + 2 bytes) through the core's data
// cipher (method 2). The key is a setting (HKEY_CURRENT_USER, settings path, "DigSig",
// "TimeStampPasswordKey": 32 hexadecimal digits); without a well-formed one it is the first 16
// bytes of the PDF standard security handler's password padding (ISO 32000-1, 7.6.3.3).
#pragma once

#include <string>

class TimeStampPasswordCipher {
public:
    static constexpr const wchar_t* kKeyValue = L"TimeStampPasswordKey";
    static constexpr int kKeyLength = 16;

    static std::string Key();
    static std::string Encipher(const std::wstring& password);
};
