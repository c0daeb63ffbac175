/*
 * Cuts an http or https address into lower-case scheme and host and a path by plain searching;
 * nothing is percent-decoded.
 */
#include "QzUrlParts.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string HostOf(std::string_view authority)
{
    // The last "@" ends the user part: "a:b@Host:80" leaves "Host:80", so the colon before "b" is
    // not taken for the port's.
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (authority.starts_with('[')) {
        const size_t close = authority.find(']');
        // "[::1]:8080" gives "::1"; without the closing bracket the host is empty, which
        // QzSplitUrl rejects.
        return close == std::string_view::npos ? std::string() : Lower(authority.substr(1, close - 1));
    }
    return Lower(authority.substr(0, authority.find(':')));
}

}  // namespace

std::optional<QzUrlParts> QzSplitUrl(std::string_view url)
{
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return std::nullopt;
    QzUrlParts parts;
    parts.scheme = Lower(url.substr(0, schemeEnd));
    if (parts.scheme != "http" && parts.scheme != "https") return std::nullopt;
    std::string_view rest = url.substr(schemeEnd + 3);
    const size_t authorityEnd = rest.find_first_of("/?#");
    parts.host = HostOf(rest.substr(0, authorityEnd));
    if (parts.host.empty()) return std::nullopt;
    parts.path.assign(1, '/');
    if (authorityEnd != std::string_view::npos && rest[authorityEnd] == '/') {
        rest.remove_prefix(authorityEnd);
        parts.path = std::string(rest.substr(0, rest.find_first_of("?#")));
    }
    return parts;
}
