/*
 * Enciphers and deciphers byte buffers through a table of OpenSSL functions. The constructor fixes
 * key and IV and settles whether the object is usable; Encrypt and Decrypt both end in Run, which
 * makes a new context per call, so no cipher state passes from one call to the next. The two free
 * functions put the IV in front of the cipher text and take it off again.
 */
#include "CQzCipher.h"

#include <memory>

#include "Hashing/QzCryptoApi.h"

namespace {

const EVP_CIPHER* CipherFor(const QzCryptoApi& crypto, size_t keyLength)
{
    if (keyLength == 16) return crypto.aes128Cbc();
    if (keyLength == 32) return crypto.aes256Cbc();
    return nullptr;
}

bool IsKeyLength(size_t keyLength) { return keyLength == 16 || keyLength == 32; }

}  // namespace

CQzCipher::CQzCipher(std::span<const uint8_t> key, std::span<const uint8_t> iv) : m_key(key.begin(), key.end())
{
    // Each early return leaves m_valid false, and Run then gives nullopt, so a failed construction
    // shows up at the first use.
    if (!IsKeyLength(m_key.size())) return;
    if (!iv.empty()) {
        if (iv.size() != kIVLength) return;
        m_iv.assign(iv.begin(), iv.end());
    } else {
        const QzCryptoApi* crypto = QzCrypto();
        m_iv.resize(kIVLength);
        if (!crypto || crypto->randomBytes(m_iv.data(), static_cast<int>(m_iv.size())) != 1) return;
    }
    m_valid = true;
}

std::optional<QzBytes> CQzCipher::Encrypt(std::span<const uint8_t> plain) const { return Run(plain, true); }

std::optional<QzBytes> CQzCipher::Decrypt(std::span<const uint8_t> cipherText) const { return Run(cipherText, false); }

std::optional<QzBytes> CQzCipher::Run(std::span<const uint8_t> input, bool encrypt) const
{
    const QzCryptoApi* crypto = QzCrypto();
    if (!m_valid || !crypto) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(crypto->contextNew(), crypto->contextFree);
    if (!context || crypto->cipherInit(context.get(), CipherFor(*crypto, m_key.size()), nullptr, m_key.data(), m_iv.data(),
                                       encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes when enciphering: 5 bytes become 16, and 16 become 32. The spare
    // block covers that, and the resize below cuts the buffer to what was written.
    QzBytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int written = 0;
    int finalWritten = 0;
    if (crypto->cipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        crypto->cipherFinal(context.get(), output.data() + written, &finalWritten) != 1)
        return std::nullopt;
    output.resize(static_cast<size_t>(written + finalWritten));
    return output;
}

QzBytes EncryptWithRandomIV(std::span<const uint8_t> plain, std::span<const uint8_t> key)
{
    const CQzCipher cipher(key);
    const std::optional<QzBytes> cipherText = cipher.Encrypt(plain);
    if (!cipherText) return {};
    QzBytes result = cipher.GetIV();
    result.insert(result.end(), cipherText->begin(), cipherText->end());
    return result;
}

std::optional<QzBytes> DecryptWithLeadingIV(std::span<const uint8_t> data, std::span<const uint8_t> key)
{
    if (data.size() < CQzCipher::kIVLength) return QzBytes();
    // Of 48 bytes the first 16 are the IV and the other 32 the cipher text.
    return CQzCipher(key, data.first(CQzCipher::kIVLength)).Decrypt(data.subspan(CQzCipher::kIVLength));
}
