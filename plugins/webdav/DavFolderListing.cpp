#include "DavFolderListing.h"

#include <algorithm>
#include <cwctype>

#include "CQzProgressBarCtrl.h"
#include "DavFailureCause.h"
#include "DavHttpRequest.h"
#include "DavAddress.h"
#include "DavXmlReply.h"
#include "Utf8.h"
#include "WebDavStringIds.h"
#include "WebDavStrings.h"

namespace {

constexpr int kMultiStatus = 207;
// How many members are read between two looks at whether the user stopped the listing.
constexpr size_t kResponsesBetweenChecks = 512;
constexpr int kNotFound = 404;
// A folder of a hundred thousand members is listed in about 18 MB.
constexpr size_t kMaxListingText = 64u << 20;
constexpr const char kListBody[] =
    "<?xml version='1.0'?><D:propfind xmlns:D='DAV:'><D:prop><D:resourcetype/></D:prop></D:propfind>";

// Where the path of an absolute URL starts ("http://host:port" ends); npos without one.
size_t PathStart(const std::wstring& url)
{
    const size_t scheme = url.find(L"://");
    return scheme == std::wstring::npos ? std::wstring::npos : url.find(L'/', scheme + 3);
}

bool IsPlainName(const std::wstring& name)
{
    if (name.empty() || name == L"." || name == L"..") return false;
    return std::none_of(name.begin(), name.end(),
                        [](wchar_t c) { return c == L'/' || std::iswcntrl(static_cast<wint_t>(c)); });
}

// Whether the response's resource type names a collection.
bool IsCollection(const xmlNode* response)
{
    for (const xmlNode* propstat : DavXmlReply::Children(response, "propstat"))
        for (const xmlNode* prop : DavXmlReply::Children(propstat, "prop"))
            for (const xmlNode* type : DavXmlReply::Children(prop, "resourcetype"))
                if (!DavXmlReply::Children(type, "collection").empty()) return true;
    return false;
}

// The last part of an href's path, as the server escaped it.
std::wstring LastPart(std::wstring href)
{
    if (!href.empty() && href.back() == L'/') href.pop_back();
    return href.substr(href.rfind(L'/') + 1);
}

std::wstring Wide(const std::string& text) { return vx::Utf8::ToWide(text, vx::Utf8Policy::Replace); }

// Why a reply other than a listing lists nothing, in the user's words.
std::wstring StatusFailure(const DavHttpRequest& request)
{
    const int status = request.Status();
    if (status >= 300 && status <= 399)
        return WebDavLoadString(WebDavStringIds::kMovedElsewhere) + L"\n" +
               Wide(request.ResponseHeader("Location").value_or(request.StatusText()));
    if (const int cause = DavCauseOfStatus(status)) return WebDavLoadString(cause);
    if (status == kNotFound) return WebDavLoadString(WebDavStringIds::kFolderNotFound);
    // A plain web server: a page, or no PROPFIND at all.
    if ((status >= 200 && status <= 299) || status == 405 || status == 501)
        return WebDavLoadString(WebDavStringIds::kNotAListing);
    return WebDavLoadString(WebDavStringIds::kFolderRefused) + L" " + std::to_wstring(status) + L" " +
           Wide(request.StatusText());
}

std::wstring LowerCase(std::wstring text)
{
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return text;
}

}  // namespace

std::wstring DavFolderListing::ParentOf(const std::wstring& url)
{
    const size_t root = PathStart(url);
    if (root == std::wstring::npos) return {};
    std::wstring path = url.substr(root);
    if (path.size() > 1 && path.back() == L'/') path.pop_back();
    const size_t slash = path.rfind(L'/');
    if (path.size() <= 1 || slash == std::wstring::npos) return {};
    return url.substr(0, root) + path.substr(0, slash + 1);
}

bool DavFolderListing::List(const std::wstring& address)
{
    const std::wstring folderUrl = DavAddress::Normal(address);
    m_entries.clear();
    m_failure.clear();
    DavHttpRequest request;
    request.Open("PROPFIND", vx::Utf8::FromWide(folderUrl, vx::Utf8Policy::Replace));
    request.SetRequestHeader("Content-Type", "text/xml");
    request.SetRequestHeader("Depth", "1");
    request.SetMaxResponseText(kMaxListingText);
    if (!request.Send(kListBody)) {
        const int cause = request.TextTooLarge() ? WebDavStringIds::kListingTooLarge : DavCauseOfTransfer(request.ErrorCode());
        m_failure = WebDavLoadString(cause ? cause : WebDavStringIds::kListingUnreadable);
        return false;
    }
    if (request.Status() != kMultiStatus) {
        m_failure = StatusFailure(request);
        return false;
    }
    if (LowerCase(Wide(request.ResponseHeader("Content-Type").value_or(std::string()))).starts_with(L"text/html")) {
        m_failure = WebDavLoadString(WebDavStringIds::kNotAListing);
        return false;
    }
    Read(request.ResponseText(), folderUrl);
    return m_failure.empty();
}

void DavFolderListing::Read(const std::string& reply, const std::wstring& folderUrl)
{
    DavXmlReply document;
    if (!document.Load(reply, &CQzProgressBarCtrl::JobCancelled)) {
        m_failure = WebDavLoadString(Stopped() ? WebDavStringIds::kCancelled : WebDavStringIds::kListingUnreadable);
        return;
    }
    if (document.Elements("multistatus").empty()) {
        m_failure = WebDavLoadString(WebDavStringIds::kNotAListing);
        return;
    }
    const size_t root = PathStart(folderUrl);
    if (root == std::wstring::npos) return;
    // The folder's address may hold escapes (a member's address does): paths are compared as names.
    const std::wstring server = folderUrl.substr(0, root), folderPath = DavAddress::Unescaped(folderUrl.substr(root));
    size_t read = 0;
    for (const xmlNode* response : document.Elements("response")) {
        if (++read % kResponsesBetweenChecks == 0 && Stopped()) return;
        const auto hrefs = DavXmlReply::Children(response, "href");
        if (hrefs.size() != 1) continue;
        const std::wstring href = DavXmlReply::Text(hrefs.front());
        std::wstring path = DavAddress::Unescaped(href);
        // An absolute href must name this server; a relative one is a path on it.
        if (const size_t start = PathStart(path); start != std::wstring::npos) {
            if (LowerCase(path.substr(0, start)) != LowerCase(server)) continue;
            path.erase(0, start);
        }
        if (!path.starts_with(folderPath) || path.size() == folderPath.size()) continue;
        std::wstring name = path.substr(folderPath.size());
        bool folder = IsCollection(response);
        if (name.back() == L'/') {
            name.pop_back();
            folder = true;
        }
        // The member's own href makes its address, escapes that are not UTF-8 included; one whose
        // last part reads as another name (an escaped "/") is no direct member.
        const std::wstring part = LastPart(href);
        if (!IsPlainName(name) || DavAddress::Unescaped(part) != name) continue;
        m_entries.push_back({folderUrl + DavAddress::OfHrefPart(part) + (folder ? L"/" : L""), name, folder});
    }
    if (Stopped()) return;
    // A server may name a member twice.
    PutInListOrder(m_entries);
}

bool DavFolderListing::Stopped()
{
    if (!CQzProgressBarCtrl::JobCancelled()) return false;
    m_entries.clear();
    m_failure = WebDavLoadString(WebDavStringIds::kCancelled);
    return true;
}

void DavFolderListing::PutInListOrder(std::vector<Entry>& entries)
{
    // Each name is put in lower case once, not at every comparison.
    std::vector<std::pair<std::wstring, size_t>> keys;
    keys.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) keys.emplace_back(LowerCase(entries[i].name), i);
    std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        const Entry &x = entries[a.second], &y = entries[b.second];
        if (x.folder != y.folder) return x.folder;
        return a.first != b.first ? a.first < b.first : x.url < y.url;
    });
    std::vector<Entry> ordered;
    ordered.reserve(entries.size());
    for (const auto& key : keys) ordered.push_back(std::move(entries[key.second]));
    const auto sameUrl = [](const Entry& a, const Entry& b) { return a.url == b.url; };
    ordered.erase(std::unique(ordered.begin(), ordered.end(), sameUrl), ordered.end());
    entries = std::move(ordered);
}
