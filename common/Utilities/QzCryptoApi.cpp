/*
 * Resolves libcrypto functions by name into one table the first time QzCrypto runs, then hands out
 * that same table. Two helpers fill it, digests first, then ciphers and random bytes, each
 * stopping at the first name that does not resolve. A single missing entry discards the whole
 * table, so callers test one pointer rather than each function.
 */
#include "QzCryptoApi.h"

#include <optional>

#include "OnDemandLibrary.h"

namespace {

// The run-time library behind libssl-dev's libcrypto.so.
constexpr const char* kSoname = "libcrypto.so.3";

bool OpenDigests(vx::OnDemandLibrary& library, QzCryptoApi& api)
{
    return library.Resolve("EVP_md5", api.md5) && library.Resolve("EVP_sha1", api.sha1) &&
           library.Resolve("EVP_sha256", api.sha256) && library.Resolve("EVP_sha384", api.sha384) &&
           library.Resolve("EVP_sha512", api.sha512) && library.Resolve("EVP_MD_get_size", api.digestSize) &&
           library.Resolve("EVP_MD_CTX_new", api.digestContextNew) &&
           library.Resolve("EVP_MD_CTX_free", api.digestContextFree) &&
           library.Resolve("EVP_DigestInit_ex", api.digestInit) && library.Resolve("EVP_DigestUpdate", api.digestUpdate) &&
           library.Resolve("EVP_DigestFinal_ex", api.digestFinal);
}

bool OpenCiphers(vx::OnDemandLibrary& library, QzCryptoApi& api)
{
    return library.Resolve("EVP_aes_128_cbc", api.aes128Cbc) && library.Resolve("EVP_aes_256_cbc", api.aes256Cbc) &&
           library.Resolve("EVP_CIPHER_CTX_new", api.contextNew) &&
           library.Resolve("EVP_CIPHER_CTX_free", api.contextFree) &&
           library.Resolve("EVP_CipherInit_ex", api.cipherInit) &&
           library.Resolve("EVP_CipherUpdate", api.cipherUpdate) &&
           library.Resolve("EVP_CipherFinal_ex", api.cipherFinal) && library.Resolve("RAND_bytes", api.randomBytes);
}

}  // namespace

const QzCryptoApi* QzCrypto()
{
    // The outcome is settled once, failure included: after a failed first call, later calls return
    // null without another attempt.
    static const std::optional<QzCryptoApi> table = []() -> std::optional<QzCryptoApi> {
        // Static, so the library object outlives the lambda whose table points into it.
        static vx::OnDemandLibrary library(kSoname);
        QzCryptoApi api{};
        if (!OpenDigests(library, api) || !OpenCiphers(library, api)) return std::nullopt;
        return api;
    }();
    return table ? &*table : nullptr;
}
