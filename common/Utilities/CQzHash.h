// A hash object chosen by the Windows algorithm number, over GLib's checksums: GLib is in every
// process that shows a window already, so hashing at start-up loads no crypto library.
#pragma once

typedef struct _GChecksum GChecksum;

constexpr unsigned CALG_MD5 = 0x8003;
constexpr unsigned CALG_SHA1 = 0x8004;
constexpr unsigned CALG_SHA_256 = 0x800C;
constexpr unsigned CALG_SHA_384 = 0x800D;
constexpr unsigned CALG_SHA_512 = 0x800E;

class CQzHash {
public:
    explicit CQzHash(unsigned algorithm);
    CQzHash(const CQzHash&) = delete;
    CQzHash& operator=(const CQzHash&) = delete;
    ~CQzHash();

    // False for an unknown algorithm and once the digest has been taken.
    bool HashData(const void* data, int length);
    int GetHashSize() const;
    // The digest ends the hashing; the length written, -1 on failure or a buffer too small.
    int GetHashValue(unsigned char* buffer, int size);

private:
    GChecksum* m_checksum = nullptr;
    int m_size = -1;
    bool m_finished = false;
};
