#include "CQzHash.h"

#include "QzCryptoApi.h"

namespace {

const EVP_MD* DigestOf(const QzCryptoApi& crypto, unsigned algorithm)
{
    switch (algorithm) {
    case CALG_MD5: return crypto.md5();
    case CALG_SHA1: return crypto.sha1();
    case CALG_SHA_256: return crypto.sha256();
    case CALG_SHA_384: return crypto.sha384();
    case CALG_SHA_512: return crypto.sha512();
    default: return nullptr;
    }
}

}  // namespace

CQzHash::CQzHash(unsigned algorithm)
{
    const QzCryptoApi* crypto = QzCrypto();
    const EVP_MD* digest = crypto ? DigestOf(*crypto, algorithm) : nullptr;
    if (!digest) return;
    m_context = crypto->digestContextNew();
    if (m_context && crypto->digestInit(m_context, digest, nullptr) != 1) {
        crypto->digestContextFree(m_context);
        m_context = nullptr;
    }
    if (m_context) m_size = crypto->digestSize(digest);
}

CQzHash::~CQzHash()
{
    if (m_context) QzCrypto()->digestContextFree(m_context);
}

bool CQzHash::HashData(const void* data, int length)
{
    return m_context && !m_finished && length >= 0 && (data || length == 0) &&
           QzCrypto()->digestUpdate(m_context, data, static_cast<size_t>(length)) == 1;
}

int CQzHash::GetHashSize() const { return m_context ? m_size : -1; }

int CQzHash::GetHashValue(unsigned char* buffer, int size)
{
    if (!m_context || m_finished || !buffer || size < m_size) return -1;
    m_finished = true;
    unsigned length = 0;
    return QzCrypto()->digestFinal(m_context, buffer, &length) == 1 ? static_cast<int>(length) : -1;
}
