#include "DavPathName.h"
#include "Utf8.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <string>

#include "Converters/QzText.h"

namespace {

// The first IPv4 address of the host as dotted text; empty when it does not resolve.
std::wstring FirstIPv4Address(const std::wstring& host)
{
    std::string name;
    if (host.empty() || !vx::Utf8::Encode(host, vx::Utf8Policy::Strict, name)) return {};
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || !found) return {};
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    const bool converted = inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr;
    freeaddrinfo(found);
    return converted ? vx::Utf8::ToWide(text, vx::Utf8Policy::Replace) : std::wstring();
}

}  // namespace

void MakeDavKey(DavPathName& path)
{
    path.key = path.urlSrc;
    const std::wstring url = path.urlSrc.GetPath();
    const size_t first = url.find(L'/');
    if (first == std::wstring::npos || url.find(L'/', first + 1) != first + 1) return;
    const size_t hostStart = first + 2;
    const size_t hostEnd = url.find(L'/', hostStart);
    if (hostEnd == std::wstring::npos) return;
    std::wstring host = url.substr(hostStart, hostEnd - hostStart);
    if (const size_t colon = host.rfind(L':'); colon != std::wstring::npos) host.resize(colon);
    const std::wstring address = FirstIPv4Address(host);
    if (address.empty()) return;
    // Only the host itself is replaced: the same text elsewhere in the URL is part of its path.
    const std::wstring key = url.substr(0, hostStart) + address + url.substr(hostStart + host.size());
    path.key.Assign(key.c_str());
}
