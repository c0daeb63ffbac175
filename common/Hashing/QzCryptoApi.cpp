/*
 * Fills one table of libcrypto function pointers at the first QzCrypto call and hands out the same
 * table afterwards. The digests are resolved first, then the cipher and random entries. The first
 * name not found ends the work and leaves no table, so a caller that gets a pointer can use the
 * entries without testing each.
 */
#include "QzCryptoApi.h"

#include <optional>
#include <string>

#include "OnDemandLibrary.h"

namespace {

// The run-time library behind libssl-dev's libcrypto.so.
constexpr const char* kSoname = "libcrypto.so.3";

// The functions of a digest called NAME are NAME_Init, NAME_Update and NAME_Final.
template <class Context>
bool OpenDigest(vx::OnDemandLibrary& library, const std::string& name, QzDigestEntries<Context>& entries)
{
    return library.Resolve((name + "_Init").c_str(), entries.init) &&
           library.Resolve((name + "_Update").c_str(), entries.update) &&
           library.Resolve((name + "_Final").c_str(), entries.final);
}

bool OpenDigests(vx::OnDemandLibrary& library, QzCryptoApi& api)
{
    return OpenDigest(library, "MD5", api.md5) && OpenDigest(library, "SHA1", api.sha1) &&
           OpenDigest(library, "SHA256", api.sha256) && OpenDigest(library, "SHA384", api.sha384) &&
           OpenDigest(library, "SHA512", api.sha512);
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
    // The static runs the lambda once, even when threads call together, and it keeps a failure
    // too: nothing is tried again in this process.
    static const std::optional<QzCryptoApi> table = []() -> std::optional<QzCryptoApi> {
        // Static so that it outlives the lambda, as the pointers in the table lead into this
        // library.
        static vx::OnDemandLibrary library(kSoname);
        QzCryptoApi api{};
        if (!OpenDigests(library, api) || !OpenCiphers(library, api)) return std::nullopt;
        return api;
    }();
    return table ? &*table : nullptr;
}
