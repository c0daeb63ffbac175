/*
 * Computes a digest by calling libcrypto through a small table of functions chosen by algorithm.
 * The constructor picks the table and starts the context inside m_state, HashData feeds it and
 * GetHashValue closes it. A null m_steps marks an object that cannot hash, because the algorithm
 * is unknown, libcrypto is not available or the start failed.
 */
#include "CQzHash.h"

#include <string.h>

#include <new>

#include "QzCryptoApi.h"

// A digest's functions over the hash's untyped state, and the size of what it gives.
struct QzDigestSteps {
    int size;
    bool (*init)(void* state);
    bool (*update)(void* state, const void* data, size_t length);
    bool (*final)(unsigned char* digest, void* state);
};

namespace {

// The lambdas capture nothing, so they become plain function pointers over void*. They use
// QzCrypto() without a null test because the constructor makes that test before the first of them
// runs.
template <class Context, QzDigestEntries<Context> QzCryptoApi::*kEntries, int kSize>
constexpr QzDigestSteps DigestSteps()
{
    // The context is built inside m_state, so one that is larger or more strictly aligned must not
    // compile.
    static_assert(sizeof(Context) <= CQzHash::kStateBytes && alignof(Context) <= alignof(std::max_align_t));
    return {kSize,
            [](void* state) { return (QzCrypto()->*kEntries).init(new (state) Context{}) == 1; },
            [](void* state, const void* data, size_t length) {
                return (QzCrypto()->*kEntries).update(static_cast<Context*>(state), data, length) == 1;
            },
            [](unsigned char* digest, void* state) {
                return (QzCrypto()->*kEntries).final(digest, static_cast<Context*>(state)) == 1;
            }};
}

constexpr QzDigestSteps kMd5 = DigestSteps<MD5_CTX, &QzCryptoApi::md5, MD5_DIGEST_LENGTH>();
constexpr QzDigestSteps kSha1 = DigestSteps<SHA_CTX, &QzCryptoApi::sha1, SHA_DIGEST_LENGTH>();
constexpr QzDigestSteps kSha256 = DigestSteps<SHA256_CTX, &QzCryptoApi::sha256, SHA256_DIGEST_LENGTH>();
constexpr QzDigestSteps kSha384 = DigestSteps<SHA512_CTX, &QzCryptoApi::sha384, SHA384_DIGEST_LENGTH>();
constexpr QzDigestSteps kSha512 = DigestSteps<SHA512_CTX, &QzCryptoApi::sha512, SHA512_DIGEST_LENGTH>();

const QzDigestSteps* StepsOf(unsigned algorithm)
{
    switch (algorithm) {
    case CALG_MD5: return &kMd5;
    case CALG_SHA1: return &kSha1;
    case CALG_SHA_256: return &kSha256;
    case CALG_SHA_384: return &kSha384;
    case CALG_SHA_512: return &kSha512;
    default: return nullptr;
    }
}

}  // namespace

CQzHash::CQzHash(unsigned algorithm)
{
    const QzDigestSteps* steps = StepsOf(algorithm);
    if (steps && QzCrypto() && steps->init(m_state)) m_steps = steps;
}

// explicit_bzero is not optimised away, as a memset on an object about to end could be.
CQzHash::~CQzHash() { explicit_bzero(m_state, sizeof m_state); }

bool CQzHash::HashData(const void* data, int length)
{
    return m_steps && !m_finished && length >= 0 && (data || length == 0) &&
           m_steps->update(m_state, data, static_cast<size_t>(length));
}

int CQzHash::GetHashSize() const { return m_steps ? m_steps->size : -1; }

int CQzHash::GetHashValue(unsigned char* buffer, int size)
{
    if (!m_steps || m_finished || !buffer || size < m_steps->size) return -1;
    // Set before the final call, so that a failed one is not repeated on a spent context.
    m_finished = true;
    return m_steps->final(buffer, m_state) ? m_steps->size : -1;
}
