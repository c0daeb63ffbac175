// A hash object over OpenSSL, chosen by the Windows algorithm number. libcrypto is opened with
// the first hash (QzCrypto).
#pragma once

#include <cstddef>

constexpr unsigned CALG_MD5 = 0x8003;
constexpr unsigned CALG_SHA1 = 0x8004;
constexpr unsigned CALG_SHA_256 = 0x800C;
constexpr unsigned CALG_SHA_384 = 0x800D;
constexpr unsigned CALG_SHA_512 = 0x800E;

struct QzDigestSteps;

class CQzHash {
public:
    explicit CQzHash(unsigned algorithm);
    CQzHash(const CQzHash&) = delete;
    CQzHash& operator=(const CQzHash&) = delete;
    // The state may hold what was hashed (a password): it is wiped.
    ~CQzHash();

    // False for an unknown algorithm and once the digest has been taken.
    bool HashData(const void* data, int length);
    int GetHashSize() const;
    // The digest ends the hashing; the length written, -1 on failure or a buffer too small.
    int GetHashValue(unsigned char* buffer, int size);

    // Room for the largest digest's state (SHA-512's).
    static constexpr std::size_t kStateBytes = 256;

private:
    const QzDigestSteps* m_steps = nullptr;
    alignas(std::max_align_t) unsigned char m_state[kStateBytes];
    bool m_finished = false;
};
