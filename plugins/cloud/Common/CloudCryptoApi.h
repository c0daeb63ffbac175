// The libcrypto entries the cloud client's cipher calls, as one table. libcrypto is opened with
// the first call, not linked: a start-up that never reads or writes a stored login loads none of it.
#pragma once

#include <openssl/evp.h>
#include <openssl/rand.h>

struct CloudCryptoApi {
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
const CloudCryptoApi* CloudCrypto();
