// The cookies of the plug-in's HTTP requests, kept for the process as the system's web client
// keeps them: set and read back by address, filled from the replies' Set-Cookie headers and sent
// with every request to an address they match. Safe to use from any thread.
#pragma once

#include <cstdint>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct QzUrlParts;

class CQzCookieStore {
public:
    // The store every request of this plug-in uses.
    static CQzCookieStore& Process();

    // data is "value" optionally followed by "; attribute" parts, as a Set-Cookie header after its
    // "name="; without a Path the cookie serves the whole host. An expiry in the past removes it.
    bool SetCookie(const std::string& url, const std::string& name, const std::string& data);
    // A Set-Cookie header of a reply from url.
    void Receive(const std::string& url, const std::string& header);
    // "name=value; name=value" for a request to url; empty when no cookie matches.
    std::string GetCookieHeader(const std::string& url) const;
    // The value of the named cookie sent to url, without one pair of enclosing double quotes.
    std::optional<std::string> GetValue(const std::string& url, const std::string& name) const;
    void Clear();

private:
    struct Cookie {
        std::string name;
        std::string value;
        std::string domain;
        bool hostOnly = true;
        std::string path;
        bool secure = false;
        std::optional<std::time_t> expires;  // none: until the process ends
        uint64_t order = 0;
    };

    // defaultPath: the path of a cookie that names none.
    void Store(const QzUrlParts& url, const std::string& header, const std::string& defaultPath);
    // Longest path first, then oldest first.
    std::vector<const Cookie*> Matching(const QzUrlParts& url) const;

    mutable std::mutex m_mutex;
    std::vector<Cookie> m_cookies;
    uint64_t m_nextOrder = 1;
};
