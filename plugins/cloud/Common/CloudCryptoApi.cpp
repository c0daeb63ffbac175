/*
 * Resolves a table of libcrypto functions at run time and hands the same table to every caller of
 * CloudCrypto. One missing entry makes the whole table unavailable, so a single null check covers
 * all of them.
 */
#include "CloudCryptoApi.h"

#include <optional>

#include "OnDemandLibrary.h"

namespace {

// The run-time library behind libssl-dev's libcrypto.so.
constexpr const char* kSoname = "libcrypto.so.3";

bool Open(CloudCryptoApi& api)
{
    static vx::OnDemandLibrary library(kSoname);
    return library.Resolve("EVP_aes_128_cbc", api.aes128Cbc) && library.Resolve("EVP_aes_256_cbc", api.aes256Cbc) &&
           library.Resolve("EVP_CIPHER_CTX_new", api.contextNew) &&
           library.Resolve("EVP_CIPHER_CTX_free", api.contextFree) &&
           library.Resolve("EVP_CipherInit_ex", api.cipherInit) &&
           library.Resolve("EVP_CipherUpdate", api.cipherUpdate) &&
           library.Resolve("EVP_CipherFinal_ex", api.cipherFinal) && library.Resolve("RAND_bytes", api.randomBytes);
}

}  // namespace

const CloudCryptoApi* CloudCrypto()
{
    // A local static is initialized once even when threads arrive together. A failure is kept too,
    // so libcrypto is not tried again in this process.
    static const std::optional<CloudCryptoApi> table = []() -> std::optional<CloudCryptoApi> {
        CloudCryptoApi api{};
        if (!Open(api)) return std::nullopt;
        return api;
    }();
    return table ? &*table : nullptr;
}
