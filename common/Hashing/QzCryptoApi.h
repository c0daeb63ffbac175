// The libcrypto entries the hashes and the cipher call, as one table. libcrypto is opened with the
// first call, not linked: a process that never hashes or seals anything loads none of it.
#pragma once

#include <openssl/evp.h>
#include <openssl/md5.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

// One digest's own functions. Hashes take these, not EVP's digests: an EVP digest first sets up
// OpenSSL's providers, which costs every process that hashes at start about 2 MB.
template <class Context>
struct QzDigestEntries {
    int (*init)(Context*);
    int (*update)(Context*, const void*, size_t);
    int (*final)(unsigned char*, Context*);
};

struct QzCryptoApi {
    QzDigestEntries<MD5_CTX> md5;
    QzDigestEntries<SHA_CTX> sha1;
    QzDigestEntries<SHA256_CTX> sha256;
    QzDigestEntries<SHA512_CTX> sha384;
    QzDigestEntries<SHA512_CTX> sha512;
    decltype(&EVP_aes_128_cbc) aes128Cbc;
    decltype(&EVP_aes_256_cbc) aes256Cbc;
    decltype(&EVP_CIPHER_CTX_new) contextNew;
    decltype(&EVP_CIPHER_CTX_free) contextFree;
    decltype(&EVP_CipherInit_ex) cipherInit;
    decltype(&EVP_CipherUpdate) cipherUpdate;
    decltype(&EVP_CipherFinal_ex) cipherFinal;
    decltype(&RAND_bytes) randomBytes;
};

// The table; null when libcrypto cannot be opened or lacks one of the entries.
const QzCryptoApi* QzCrypto();
