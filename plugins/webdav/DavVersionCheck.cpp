#include "DavVersionCheck.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>

#include "CVxException.h"
#include "CWebDav.h"
#include "Files/CQzFilePath.h"
#include "FullIO.h"
#include "Hashing/CQzHash.h"
#include "VxGuard.h"
#include "WebDavErrors.h"

namespace {

constexpr const char kSource[] = "DavVersionCheck.cpp";

// A tag's opaque part: a weak comparison ignores the weakness mark.
std::string Opaque(const std::string& tag) { return tag.starts_with("W/") ? tag.substr(2) : tag; }

// The digest of the server's bytes, fetched after a HEAD that found the document into a file of
// the user's private temporary folder, gone once read; nothing when the server refuses to give them.
std::optional<std::string> ServerDigest(CWebDav& client)
{
    CQzFilePath scratch;
    if (!scratch.MakeTempPath(1)) return std::nullopt;
    const int handle = open(scratch.GetAnsiPath(), O_RDWR | O_CLOEXEC);
    unlink(scratch.GetAnsiPath());
    if (handle == -1) return std::nullopt;
    std::optional<std::string> digest;
    try {
        // The HEAD before named the size already: none is asked again.
        client.Get(handle, client.ContentLength() ? client.ContentLength() : 1);
        digest = DavDigestOf(handle);
    } catch (CVxException* error) {
        close(handle);
        if (!error || error->GetErrorCode() != WebDavClientErrorCode) throw;
        vx::LogHandledException(kSource, "DavCompareWithServer", __LINE__);
        return std::nullopt;
    } catch (...) {
        close(handle);
        throw;
    }
    close(handle);
    return digest;
}

}  // namespace

DavSameVersion DavCompareWithServer(CWebDav& client, const DavVersion& seen)
{
    if (!seen.Named() && !seen.digest) return DavSameVersion::Unknown;
    const bool answered = client.Head();
    if (client.ExistsState() == 0) return DavSameVersion::Changed;
    const DavVersion now = answered ? client.ReplyVersion() : DavVersion{};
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
    DavVersion now = client.Head() ? client.ReplyVersion() : DavVersion{};
    if (!now.Named() && client.ExistsState() != 0) now.digest = ServerDigest(client);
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
