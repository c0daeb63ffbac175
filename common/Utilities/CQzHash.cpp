/*
 * Feeds bytes to a GLib checksum and hands out its digest once. An algorithm number outside the
 * switch leaves the object without a checksum, and hashing and both getters then report failure.
 */
#include "CQzHash.h"

#include <glib.h>

namespace {

bool ChecksumOf(unsigned algorithm, GChecksumType& type)
{
    switch (algorithm) {
    case CALG_MD5: type = G_CHECKSUM_MD5; return true;
    case CALG_SHA1: type = G_CHECKSUM_SHA1; return true;
    case CALG_SHA_256: type = G_CHECKSUM_SHA256; return true;
    case CALG_SHA_384: type = G_CHECKSUM_SHA384; return true;
    case CALG_SHA_512: type = G_CHECKSUM_SHA512; return true;
    default: return false;
    }
}

}  // namespace

CQzHash::CQzHash(unsigned algorithm)
{
    GChecksumType type{};
    if (!ChecksumOf(algorithm, type)) return;
    m_checksum = g_checksum_new(type);
    if (m_checksum) m_size = static_cast<int>(g_checksum_type_get_length(type));
}

CQzHash::~CQzHash()
{
    if (m_checksum) g_checksum_free(m_checksum);
}

bool CQzHash::HashData(const void* data, int length)
{
    // A negative length is refused because GLib takes -1 to mean zero-terminated text; null data
    // is accepted with length 0.
    if (!m_checksum || m_finished || length < 0 || (!data && length > 0)) return false;
    if (length > 0) g_checksum_update(m_checksum, static_cast<const guchar*>(data), length);
    return true;
}

int CQzHash::GetHashSize() const { return m_checksum ? m_size : -1; }

int CQzHash::GetHashValue(unsigned char* buffer, int size)
{
    if (!m_checksum || m_finished || !buffer || size < m_size) return -1;
    gsize length = static_cast<gsize>(size);
    g_checksum_get_digest(m_checksum, buffer, &length);
    // Reading the digest closes the GLib checksum, so later updates and reads are turned away.
    m_finished = true;
    return static_cast<int>(length);
}
