#include "DavVersionCheck.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "CVxException.h"
#include "CWebDav.h"
#include "Files/QzTempFolder.h"
#include "FullIO.h"
#include "Hashing/CQzHash.h"
#include "VxGuard.h"
#include "WebDavErrors.h"

namespace {

constexpr const char kSource[] = "DavVersionCheck.cpp";

// A tag's opaque part: a weak comparison ignores the weakness mark.
std::string Opaque(const std::string& tag) { return tag.starts_with("W/") ? tag.substr(2) : tag; }

// An unnamed file in the user's private temporary folder, gone when closed.
class ScratchFile {
public:
    ScratchFile()
    {
        std::string folder;
        if (!QzPrivateTempFolder(folder)) return;
        m_handle = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (m_handle != -1) return;
        std::string name = folder + "compare-XXXXXX";
        m_handle = mkostemp(name.data(), O_CLOEXEC);
        if (m_handle != -1) unlink(name.c_str());
    }
    ~ScratchFile()
    {
        if (m_handle != -1) close(m_handle);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    int Handle() const { return m_handle; }

private:
    int m_handle = -1;
};

// The digest of the server's bytes, fetched after a HEAD that found the document; nothing when
// the server refuses to give them.
std::optional<std::string> ServerDigest(CWebDav& client)
{
    const ScratchFile scratch;
    if (scratch.Handle() == -1) return std::nullopt;
    try {
        // The HEAD before named the size already: none is asked again.
        client.Get(scratch.Handle(), client.ContentLength() ? client.ContentLength() : 1);
    } catch (CVxException* error) {
        if (!error || error->GetErrorCode() != WebDavClientErrorCode) throw;
        vx::LogHandledException(kSource, "DavCompareWithServer", __LINE__);
        return std::nullopt;
    }
    return DavDigestOf(scratch.Handle());
}

}  // namespace

DavSameVersion DavCompareWithServer(CWebDav& client, const DavVersion& seen)
{
    if (!seen.Named() && !seen.digest) return DavSameVersion::Unknown;
    client.Head();
    if (client.ExistsState() == 0) return DavSameVersion::Changed;
    const DavVersion now = client.ReplyVersion();
    if (seen.etag && now.etag)
        return Opaque(*seen.etag) == Opaque(*now.etag) ? DavSameVersion::Same : DavSameVersion::Changed;
    if (seen.lastModified && now.lastModified)
        return *seen.lastModified == *now.lastModified ? DavSameVersion::Same : DavSameVersion::Changed;
    if (!seen.digest) return DavSameVersion::Unknown;
    const std::optional<std::string> digest = ServerDigest(client);
    if (!digest) return DavSameVersion::Unknown;
    return *digest == *seen.digest ? DavSameVersion::Same : DavSameVersion::Changed;
}

DavVersion DavVersionOnServer(CWebDav& client)
{
    client.Head();
    DavVersion now = client.ReplyVersion();
    if (!now.Named() && client.ExistsState() == 1) now.digest = ServerDigest(client);
    return now;
}

std::optional<std::string> DavDigestOf(int file)
{
    CQzHash hash(CALG_SHA_256);
    char buffer[64 * 1024];
    for (uint64_t at = 0;;) {
        const ssize_t got = vx::FullIO::Read(file, buffer, sizeof buffer, at);
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        if (!hash.HashData(buffer, static_cast<int>(got))) return std::nullopt;
        at += static_cast<uint64_t>(got);
    }
    unsigned char digest[32];
    const int size = hash.GetHashValue(digest, sizeof digest);
    if (size <= 0) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(digest), static_cast<size_t>(size));
}
