// The libcrypto entries the hashes and the cipher call, as one table. libcrypto is opened with the
// first call, not linked: a process that never hashes or seals anything loads none of it.
#pragma once

#include <openssl/evp.h>
#include <openssl/rand.h>

struct QzCryptoApi {
    decltype(&EVP_md5) md5;
    decltype(&EVP_sha1) sha1;
    decltype(&EVP_sha256) sha256;
    decltype(&EVP_sha384) sha384;
    decltype(&EVP_sha512) sha512;
    decltype(&EVP_MD_get_size) digestSize;
    decltype(&EVP_MD_CTX_new) digestContextNew;
    decltype(&EVP_MD_CTX_free) digestContextFree;
    decltype(&EVP_DigestInit_ex) digestInit;
    decltype(&EVP_DigestUpdate) digestUpdate;
    decltype(&EVP_DigestFinal_ex) digestFinal;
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
