#include "CQzHash.h"

#include <openssl/evp.h>

namespace {

const EVP_MD* DigestOf(unsigned algorithm)
{
    switch (algorithm) {
    case CALG_MD5: return EVP_md5();
    case CALG_SHA1: return EVP_sha1();
    case CALG_SHA_256: return EVP_sha256();
    case CALG_SHA_384: return EVP_sha384();
    case CALG_SHA_512: return EVP_sha512();
    default: return nullptr;
    }
}

}  // namespace

CQzHash::CQzHash(unsigned algorithm)
{
    const EVP_MD* digest = DigestOf(algorithm);
    if (!digest) return;
    m_context = EVP_MD_CTX_new();
    if (m_context && EVP_DigestInit_ex(m_context, digest, nullptr) != 1) {
        EVP_MD_CTX_free(m_context);
        m_context = nullptr;
    }
}

CQzHash::~CQzHash() { EVP_MD_CTX_free(m_context); }

bool CQzHash::HashData(const void* data, int length)
{
    return m_context && length >= 0 && (data || length == 0) &&
           EVP_DigestUpdate(m_context, data, static_cast<size_t>(length)) == 1;
}

int CQzHash::GetHashSize() const { return m_context ? EVP_MD_CTX_get_size(m_context) : -1; }

int CQzHash::GetHashValue(unsigned char* buffer, int size)
{
    if (!m_context || !buffer || size < GetHashSize()) return -1;
    unsigned length = 0;
    return EVP_DigestFinal_ex(m_context, buffer, &length) == 1 ? static_cast<int>(length) : -1;
}
