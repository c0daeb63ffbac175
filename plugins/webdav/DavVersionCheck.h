// Whether the server's document is still the version the working copy was fetched or last sent
// as, found out before anything is sent: by its entity tag (compared weakly), else its time of
// change, else its bytes against the digest of what was fetched or sent.
#pragma once

#include <optional>
#include <string>

#include "DavVersion.h"

class CWebDav;

enum class DavSameVersion { Same, Changed, Unknown };

// Asks the server for its version (HEAD, then GET when only the bytes can tell); Unknown when
// nothing the server gives can be compared with what was seen. A request that fails otherwise
// than by a refusal of the server is raised.
DavSameVersion DavCompareWithServer(CWebDav& client, const DavVersion& seen);
// The version the server holds now: what a HEAD names, and the digest of its bytes when that
// names none.
DavVersion DavVersionOnServer(CWebDav& client);
// The SHA-256 digest of the file's whole content; nothing when it cannot be read.
std::optional<std::string> DavDigestOf(int file);
