/*
 * Keeps cookies in one list under a mutex and decides which of them go with an address. SetCookie
 * and Receive both end in Store, which parses the text, refuses a foreign domain and replaces or
 * removes the cookie of the same identity. GetCookieHeader and GetValue both read through
 * Matching, so they agree on what is sent. Addresses and cookie texts are parsed before the lock
 * is taken.
 */
#include "CQzCookieStore.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <span>
#include <string_view>

#include "QzCookieDate.h"
#include "QzUrlParts.h"

namespace {

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// The lengths are compared first because a view has no terminating null, and a mere prefix must
// not count as the word.
bool SameWord(std::string_view a, const char* b)
{
    return a.size() == std::strlen(b) && strncasecmp(a.data(), b, a.size()) == 0;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A colon marks an IPv6 address; digits and dots alone mark an IPv4 one.
bool IsAddress(const std::string& host)
{
    return host.find(':') != std::string::npos ||
           std::ranges::all_of(host, [](char c) { return c == '.' || std::isdigit(static_cast<unsigned char>(c)); });
}

// A parent domain matches only at a dot. For the domain "example", the host "app.example" has a
// dot at index 11 - 7 - 1 = 3 and matches, while "myexample" has a "y" at index 1 and does not.
// Numeric addresses have no parent domains, so they must be equal.
bool DomainMatches(const std::string& host, const std::string& domain)
{
    if (host == domain) return true;
    return !IsAddress(host) && host.size() > domain.size() && host.ends_with(domain) &&
           host[host.size() - domain.size() - 1] == '.';
}

// The prefix must end at a directory border: "/app" serves "/app" and "/app/list" but not
// "/apple".
bool PathMatches(const std::string& requestPath, const std::string& cookiePath)
{
    if (!requestPath.starts_with(cookiePath)) return false;
    return requestPath.size() == cookiePath.size() || cookiePath.ends_with('/') || requestPath[cookiePath.size()] == '/';
}

// The directory of the request path, as RFC 6265 section 5.1.4 defines it.
std::string DefaultPath(const std::string& requestPath)
{
    // "/v1/login" has its last slash at 3 and gives "/v1"; "/login" has it at 0 and gives "/", as
    // does a path without a slash.
    const size_t slash = requestPath.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : requestPath.substr(0, slash);
}

// name=value, then attributes; split at ";".
std::vector<std::string_view> Parts(std::string_view header)
{
    // The list has at least one entry, even for an empty header, which is why Store may read
    // parts[0] unchecked.
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = header.find(';', start);
        parts.push_back(Trim(header.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string_view Unquoted(std::string_view value)
{
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

CQzCookieStore& CQzCookieStore::Process()
{
    static CQzCookieStore store;
    return store;
}

bool CQzCookieStore::SetCookie(const std::string& url, const std::string& name, const std::string& data)
{
    const auto parts = QzSplitUrl(url);
    if (!parts || name.empty()) return false;
    Store(*parts, name + "=" + data, "/");
    return true;
}

void CQzCookieStore::Receive(const std::string& url, const std::string& header)
{
    if (const auto parts = QzSplitUrl(url)) Store(*parts, header, DefaultPath(parts->path));
}

void CQzCookieStore::Store(const QzUrlParts& url, const std::string& header, const std::string& defaultPath)
{
    const std::vector<std::string_view> parts = Parts(header);
    const size_t equals = parts[0].find('=');
    if (equals == std::string_view::npos) return;
    Cookie cookie;
    cookie.name = std::string(Trim(parts[0].substr(0, equals)));
    cookie.value = std::string(Trim(parts[0].substr(equals + 1)));
    if (cookie.name.empty()) return;
    cookie.domain = url.host;
    cookie.path = defaultPath;
    // Max-Age is held apart from Expires until all attributes are read, so it wins whichever of
    // the two comes first.
    std::optional<std::time_t> maxAgeExpiry;
    const std::time_t now = std::time(nullptr);
    for (std::string_view part : std::span(parts).subspan(1)) {
        const size_t eq = part.find('=');
        const std::string_view key = Trim(part.substr(0, eq));
        const std::string_view value = eq == std::string_view::npos ? std::string_view() : Trim(part.substr(eq + 1));
        if (SameWord(key, "expires")) {
            if (const auto date = QzParseCookieDate(value)) cookie.expires = *date;
        } else if (SameWord(key, "max-age")) {
            long long seconds = 0;
            // With now at 1000, "60" gives 1060. Zero or less gives 0, a time long past, which
            // makes the check at the end drop the cookie. Text that does not start with a number
            // leaves any Expires date in force.
            if (std::from_chars(value.data(), value.data() + value.size(), seconds).ec == std::errc())
                maxAgeExpiry = seconds <= 0 ? 0 : now + static_cast<std::time_t>(seconds);
        } else if (SameWord(key, "domain") && !value.empty()) {
            std::string domain = Lower(value.starts_with('.') ? value.substr(1) : value);
            // A cookie for another site is not taken.
            if (!DomainMatches(url.host, domain)) return;
            cookie.hostOnly = domain == url.host;
            cookie.domain = std::move(domain);
        } else if (SameWord(key, "path") && value.starts_with('/')) {
            cookie.path = std::string(value);
        } else if (SameWord(key, "secure")) {
            cookie.secure = true;
        }
    }
    if (maxAgeExpiry) cookie.expires = maxAgeExpiry;
    std::lock_guard lock(m_mutex);
    // Name, domain and path together identify a cookie, so the same name may exist once for each
    // path.
    auto same = std::ranges::find_if(m_cookies, [&](const Cookie& c) {
        return c.name == cookie.name && c.domain == cookie.domain && c.path == cookie.path;
    });
    if (same != m_cookies.end()) {
        // The replacement goes to the end of the list but keeps its old order number, so an update
        // does not move the cookie within the header that is sent.
        cookie.order = same->order;
        m_cookies.erase(same);
    } else {
        cookie.order = m_nextOrder++;
    }
    // This test comes after the erase: a cookie that arrives already expired thus deletes its
    // stored namesake and is not added itself.
    if (cookie.expires && *cookie.expires <= now) return;
    m_cookies.push_back(std::move(cookie));
}

// The caller must hold m_mutex for as long as it uses the result, since the pointers lead into
// m_cookies and a change to that list would invalidate them. Expired cookies are only skipped
// here; they stay in the list until replaced or cleared.
std::vector<const CQzCookieStore::Cookie*> CQzCookieStore::Matching(const QzUrlParts& url) const
{
    const std::time_t now = std::time(nullptr);
    std::vector<const Cookie*> found;
    for (const Cookie& c : m_cookies) {
        if (c.expires && *c.expires <= now) continue;
        if (c.secure && url.scheme != "https") continue;
        if (c.hostOnly ? c.domain != url.host : !DomainMatches(url.host, c.domain)) continue;
        if (PathMatches(url.path, c.path)) found.push_back(&c);
    }
    std::ranges::stable_sort(found, [](const Cookie* a, const Cookie* b) {
        return a->path.size() != b->path.size() ? a->path.size() > b->path.size() : a->order < b->order;
    });
    return found;
}

std::string CQzCookieStore::GetCookieHeader(const std::string& url) const
{
    const auto parts = QzSplitUrl(url);
    if (!parts) return {};
    std::lock_guard lock(m_mutex);
    std::string header;
    for (const Cookie* c : Matching(*parts)) {
        if (!header.empty()) header += "; ";
        header += c->name + "=" + c->value;
    }
    return header;
}

std::optional<std::string> CQzCookieStore::GetValue(const std::string& url, const std::string& name) const
{
    const auto parts = QzSplitUrl(url);
    if (!parts) return std::nullopt;
    std::lock_guard lock(m_mutex);
    // Where one name matches at several paths, the first hit is the one with the longest path.
    for (const Cookie* c : Matching(*parts))
        if (c->name == name) return std::string(Unquoted(c->value));
    return std::nullopt;
}

void CQzCookieStore::Clear()
{
    std::lock_guard lock(m_mutex);
    m_cookies.clear();
}
