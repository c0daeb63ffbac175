// AES in CBC mode with PKCS#7 padding over OpenSSL (opened on first use): AES-128 for a 16-byte
// key, AES-256 for a 32-byte key. Cipher text that does not decipher (a wrong key, damaged data,
// bad padding) is refused, never handed back as garbled text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

using QzBytes = std::vector<uint8_t>;

class CQzCipher {
public:
    static constexpr size_t kIVLength = 16;

    // Without an IV a random one is made.
    CQzCipher(std::span<const uint8_t> key, std::span<const uint8_t> iv = {});

    // False for a key of another size or when no random IV could be made.
    bool IsValid() const { return m_valid; }
    const QzBytes& GetIV() const { return m_iv; }

    std::optional<QzBytes> Encrypt(std::span<const uint8_t> plain) const;
    std::optional<QzBytes> Decrypt(std::span<const uint8_t> cipherText) const;

private:
    std::optional<QzBytes> Run(std::span<const uint8_t> input, bool encrypt) const;

    QzBytes m_key;
    QzBytes m_iv;
    bool m_valid = false;
};

// The IV followed by the cipher text, with a fresh random IV; empty when enciphering fails.
QzBytes EncryptWithRandomIV(std::span<const uint8_t> plain, std::span<const uint8_t> key);
// Deciphers data made by EncryptWithRandomIV; data shorter than an IV gives an empty result.
std::optional<QzBytes> DecryptWithLeadingIV(std::span<const uint8_t> data, std::span<const uint8_t> key);
