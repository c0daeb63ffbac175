/*
 * Reduces an address to its site and weighs that against two preferences and a list of trusted
 * sites kept in a text file. CheckURLAccess is the way in: it normalises first, loads the settings
 * through Initialize, and then goes on to the list, the blocked message or the question to the
 * user. A site the user allows for good joins m_trustedSites, and the whole list is written back.
 * Preference and file work runs inside logging guards, so after a failure there the policy carries
 * on with what it holds in memory.
 */
#include "CVxURLHandler.h"
#include "NativePath.h"
#include "Utf8.h"

#include <sys/stat.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>

#include "AtomicFile.h"
#include "host/CVxAVKnownFolders.h"
#include "CVxInternetAccessWarningDlg.h"
#include "host/HostApplication.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/QzGuard.h"
#include "Converters/QzText.h"
#include "VxErrors.h"
#include "tables/ASExtraTable.h"
#include "tables/ZevaDoriEntries.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSource = "CVxURLHandler";
constexpr ASInt32 kInternetFolder = 23;
constexpr ASInt32 kOutputRowKind = 1;
constexpr unsigned kLargestPort = 65535;

std::wstring Lower(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return std::towlower(c); });
    return text;
}

bool IsAsciiLetter(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

bool IsScheme(const std::wstring& scheme)
{
    if (scheme.empty() || !IsAsciiLetter(scheme[0])) return false;
    return std::all_of(scheme.begin(), scheme.end(), [](wchar_t c) {
        return IsAsciiLetter(c) || (c >= L'0' && c <= L'9') || c == L'+' || c == L'-' || c == L'.';
    });
}

unsigned DefaultPort(const std::wstring& scheme)
{
    if (scheme == L"http") return 80;
    if (scheme == L"https") return 443;
    if (scheme == L"ftp") return 21;
    return 0;
}

int HexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9') return c - L'0';
    c = std::towlower(c);
    return c >= L'a' && c <= L'f' ? c - L'a' + 10 : -1;
}

// Clients read a percent escape in a host as the character it stands for.
bool DecodePercentEscapes(std::wstring& host)
{
    // Gathered as bytes first, because one character may be spread over several escapes: "%C3%A9"
    // gives the bytes C3 A9, which decode to a single letter. The strict decoding at the end
    // refuses bytes that are not UTF-8.
    std::string bytes;
    for (size_t i = 0; i < host.size(); ++i) {
        if (host[i] != L'%') {
            std::string character;
            if (!vx::Utf8::Encode(host.substr(i, 1), vx::Utf8Policy::Strict, character)) return false;
            bytes += character;
            continue;
        }
        // A "%" needs two hex digits after it; a cut-off or wrong escape leaves low at -1 and the
        // whole host is refused. "%41" gives 4 << 4 | 1 = 0x41, the letter "A".
        const int high = i + 2 < host.size() ? HexDigit(host[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(host[i + 2]) : -1;
        if (low < 0) return false;
        bytes += static_cast<char>(high << 4 | low);
        i += 2;
    }
    return vx::Utf8::Decode(bytes, vx::Utf8Policy::Strict, host);
}

// Has to run on the decoded host, so that a delimiter written as an escape is caught: "a%2Fb"
// arrives as "a/b" and is refused. The "%" in the list likewise refuses an escape that was itself
// escaped. A host in brackets must hold something, made of hex digits, colons and dots.
bool IsHost(const std::wstring& host)
{
    if (host.empty()) return false;
    if (host.front() == L'[')
        return host.size() > 2 && host.back() == L']' &&
               std::all_of(host.begin() + 1, host.end() - 1, [](wchar_t c) { return HexDigit(c) >= 0 || c == L':' || c == L'.'; });
    return std::none_of(host.begin(), host.end(), [](wchar_t c) {
        return c <= L' ' || c == 0x7F || std::wstring_view(L"/\\?#@[]<>\"{}|^`%:").find(c) != std::wstring_view::npos;
    });
}

// The port's decimal text without leading zeros; empty for the scheme's default.
bool NormalizePort(const std::wstring& scheme, const std::wstring& text, std::wstring& port)
{
    port.clear();
    if (text.empty()) return true;
    // At most five digits reach stoul, which keeps it from overflowing before the range test.
    // "08080" becomes "8080", "0443" with https becomes empty, and "70000" is refused.
    if (text.size() > 5 || !std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
        return false;
    const unsigned number = static_cast<unsigned>(std::stoul(text));
    if (number > kLargestPort) return false;
    if (number != DefaultPort(scheme)) port = std::to_wstring(number);
    return true;
}

std::wstring TrimBlanks(const std::wstring& text)
{
    const size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos) return {};
    return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

bool StartsWithWww(const std::wstring& text)
{
    return text.size() >= 4 && std::all_of(text.begin(), text.begin() + 3, [](wchar_t c) { return std::towlower(c) == L'w'; }) &&
           text[3] == L'.';
}

size_t LengthWithoutTrailingSlashes(const std::wstring& text)
{
    const size_t last = text.find_last_not_of(L'/');
    return last == std::wstring::npos ? 0 : last + 1;
}

// A last line counts even without its line feed, and blank lines stay as entries: "a\r\n\r\nb"
// gives "a", "" and "b". IsTrusted passes over an empty entry because it does not normalise.
std::vector<std::wstring> SplitLines(const std::string& bytes)
{
    std::string text;
    std::remove_copy(bytes.begin(), bytes.end(), std::back_inserter(text), '\r');
    std::vector<std::wstring> lines;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start))
        lines.push_back(vx::Utf8::ToWide(std::string_view(text).substr(start, end - start), vx::Utf8Policy::Replace));
    if (start < text.size()) lines.push_back(vx::Utf8::ToWide(std::string_view(text).substr(start), vx::Utf8Policy::Replace));
    return lines;
}

// Whether the text, though not a site address, would send a client to some site: "www." in front
// or a scheme of more than one letter (one letter is a drive) other than mail.
bool NamesASite(const std::wstring& text)
{
    const std::wstring address = TrimBlanks(text);
    if (StartsWithWww(address)) return true;
    // "localhost:8080" has its colon at 9 and "localhost" is a well-formed scheme, so it counts as
    // naming a site; "C:notes" has its colon at 1 and does not.
    const size_t colon = address.find(L':');
    if (colon == std::wstring::npos || colon < 2) return false;
    const std::wstring scheme = Lower(address.substr(0, colon));
    return IsScheme(scheme) && scheme != L"mailto";
}

CVxURLHandler::Answer AskWithWarningDialog(const std::wstring& siteAddress)
{
    CVxInternetAccessWarningDlg dialog(vx::Utf8::FromWide(siteAddress, vx::Utf8Policy::Replace), nullptr);
    // Only OK can allow the site; closing the dialog in another way blocks it, whatever the
    // "always" choice says.
    if (dialog.DoModal() != CVxInternetAccessWarningDlg::IdOk) return CVxURLHandler::Answer::Block;
    return dialog.IsAlwaysAllowed() ? CVxURLHandler::Answer::AlwaysAllow : CVxURLHandler::Answer::AllowOnce;
}

}  // namespace

bool NormalizeTrustedSiteURL(const std::wstring& text, std::wstring& siteAddress)
{
    std::wstring address = TrimBlanks(text);
    if (StartsWithWww(address))
        address.insert(0, L"http://");
    else if (address.size() >= 3 && address[1] == L':' && address[2] == L'\\')
        return false;
    const size_t separator = address.find(L"://");
    if (separator == std::wstring::npos) return false;
    const std::wstring scheme = Lower(address.substr(0, separator));
    if (!IsScheme(scheme)) return false;
    const size_t start = separator + 3;
    // A backslash ends the authority too, since browsers read it as a slash in web addresses. Of
    // several "@" the last one counts, so what remains is the host and port.
    std::wstring authority = address.substr(start, address.find_first_of(L"/\\?#", start) - start);
    if (const size_t at = authority.rfind(L'@'); at != std::wstring::npos) authority.erase(0, at + 1);
    const size_t bracket = authority.rfind(L']');
    const size_t colon = authority.rfind(L':');
    // A colon inside brackets belongs to an IPv6 address: "[::1]" has no port, "[::1]:8080" has
    // one.
    const bool hasPort = colon != std::wstring::npos && (bracket == std::wstring::npos || colon > bracket);
    std::wstring host = authority.substr(0, hasPort ? colon : std::wstring::npos);
    std::wstring port;
    if (!NormalizePort(scheme, hasPort ? authority.substr(colon + 1) : std::wstring(), port)) return false;
    if (!DecodePercentEscapes(host)) return false;
    // Lower-casing and the removal of trailing dots follow the decoding, so that escaped capitals
    // and a closing "%2E" are covered as well.
    host = Lower(host);
    while (!host.empty() && host.back() == L'.') host.pop_back();
    if (!IsHost(host)) return false;
    siteAddress = scheme + L"://" + host + (port.empty() ? L"" : L":" + port);
    return true;
}

bool SameSiteURL(const std::wstring& trustedSite, const std::wstring& siteAddress)
{
    const size_t m = LengthWithoutTrailingSlashes(trustedSite);
    const size_t n = LengthWithoutTrailingSlashes(siteAddress);
    if (m == 0 || n < m || (n > m && siteAddress[m] != L'/')) return false;
    return Lower(trustedSite.substr(0, m)) == Lower(siteAddress.substr(0, m));
}

CVxURLHandler& CVxURLHandler::Instance()
{
    static CVxURLHandler policy;
    return policy;
}

CVxURLHandler::CVxURLHandler() : m_ask(&AskWithWarningDialog) {}

void CVxURLHandler::Initialize()
{
    if (m_initialized) return;
    QZ_LOG_AND_GO_ON(kSource, "CVxURLHandler::Initialize", [this] {
        Cab cab = TheHostApplication().preferences.GetCab("kPreferences");
        // Both values are read before either is stored, so a failure at the second leaves both
        // members as they were.
        const ASInt32 behaviour = VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(cab, "kPrefInternetAccessBehaviour", 0);
        const ASInt32 ifNotInList = VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(cab, "kPrefInternetAccessIfNotInList", 0);
        m_behaviour = behaviour;
        m_ifNotInList = ifNotInList;
    });
    LoadTrustedSites();
    // Set even when reading failed, so the preferences and the file are not tried again for each
    // address.
    m_initialized = true;
}

std::string CVxURLHandler::TrustedSitesPath()
{
    std::wstring folder;
    if (CVxAVKnownFolders::FolderPath(kAVCategoryUser, kInternetFolder, true, folder) != 0) return {};
    std::error_code error;
    // A failure to make the folder is not reported here; it shows when the file in it is created
    // or read.
    fs::create_directories(vx::NativePath::ToPath(folder), error);
    return (vx::NativePath::ToPath(folder) / kFileName).string();
}

void CVxURLHandler::LoadTrustedSites()
{
    QZ_LOG_AND_GO_ON(kSource, "CVxURLHandler::LoadTrustedSites", [this] {
        const std::string path = TrustedSitesPath();
        if (path.empty()) return;
        std::error_code error;
        // A missing file is first created empty, readable and writable by its owner only, so that
        // the read below finds one.
        if (!fs::exists(path, error) && !vx::AtomicFile::Replace(path, {}, S_IRUSR | S_IWUSR))
            vx::RaiseThroughCore(kVxErrGeneral, kSource, __LINE__, "CVxURLHandler::LoadTrustedSites");
        const std::optional<std::string> bytes = vx::AtomicFile::Read(path);
        if (!bytes) vx::RaiseThroughCore(kVxErrGeneral, kSource, __LINE__, "CVxURLHandler::LoadTrustedSites");
        // Lines are appended as they stand, so reloading into a filled list needs
        // ClearTrustedSites first, or entries appear twice.
        for (std::wstring& line : SplitLines(*bytes)) m_trustedSites.push_back(std::move(line));
    });
}

bool CVxURLHandler::SaveTrustedSites()
{
    return QZ_GUARDED(kSource, "CVxURLHandler::SaveTrustedSites", [this] {
        const std::string path = TrustedSitesPath();
        if (path.empty()) return;
        std::string bytes;
        for (const std::wstring& site : m_trustedSites) bytes += vx::Utf8::FromWide(site, vx::Utf8Policy::Replace) + "\n";
        // The file is replaced as a whole with one site per line, the form SplitLines reads back.
        if (!vx::AtomicFile::Replace(path, bytes, S_IRUSR | S_IWUSR))
            vx::RaiseThroughCore(kVxErrGeneral, kSource, __LINE__, "CVxURLHandler::SaveTrustedSites");
    });
}

void CVxURLHandler::AddTrustedSite(const std::wstring& text)
{
    std::wstring site;
    if (NormalizeTrustedSiteURL(text, site)) m_trustedSites.push_back(site);
}

bool CVxURLHandler::CheckURLAccess(const char* address)
{
    if (!address) return true;
    const std::wstring text = vx::Utf8::ToWide(address, vx::Utf8Policy::Replace);
    std::wstring site;
    // A site the policy cannot name could be any site: it is not let through unchecked.
    if (!NormalizeTrustedSiteURL(text, site)) return !NamesASite(text);
    // Reached only by addresses with a normalised site, so even kAllowAll does not let through one
    // refused above.
    Initialize();
    if (m_behaviour == kAllowAll) return true;
    // Any stored value other than the two handled ones blocks, including one outside the enum.
    if (m_behaviour != kTrustedSitesOnly) {
        ShowBlockedMessage(site);
        return false;
    }
    if (IsTrusted(site)) return true;
    if (m_ifNotInList == kBlockIfNotInList) {
        ShowBlockedMessage(site);
        return false;
    }
    return Ask(site);
}

bool CVxURLHandler::IsTrusted(const std::wstring& siteAddress) const
{
    return std::any_of(m_trustedSites.begin(), m_trustedSites.end(), [&siteAddress](const std::wstring& entry) {
        std::wstring trusted;
        return NormalizeTrustedSiteURL(entry, trusted) && SameSiteURL(trusted, siteAddress);
    });
}

bool CVxURLHandler::Ask(const std::wstring& siteAddress)
{
    // Without an ask procedure the answer is to block.
    switch (m_ask ? m_ask(siteAddress) : Answer::Block) {
    case Answer::AlwaysAllow:
        // Added in memory before saving, so the answer holds for this run even when the file
        // cannot be written.
        m_trustedSites.push_back(siteAddress);
        SaveTrustedSites();
        return true;
    case Answer::AllowOnce: return true;
    case Answer::Block: break;
    }
    return false;
}

void CVxURLHandler::ShowBlockedMessage(const std::wstring& siteAddress)
{
    QZ_LOG_AND_GO_ON(kSource, "CVxURLHandler::ShowBlockedMessage", [&] {
        // Fetched with the first message and kept for later ones.
        if (!m_outputBar) m_outputBar = VX_ENTRY(gZevaDoriHFT, AVAppGetOutputBar_Internal)();
        const std::wstring message = L"URL was blocked (See preferneces for more details):'" + siteAddress + L"'";
        const CCT2ASText text(message.c_str());
        VX_ENTRY(gZevaDoriHFT, AVOutputBarAddRowWithASText_Internal)(m_outputBar, text.Get(), kOutputRowKind);
    });
}
