// The URL access policy: before the program or a plug-in contacts a web address for a document,
// it asks here. Every address may be allowed, every one blocked, or only the trusted sites
// allowed, the others blocked or asked about. Sites are compared by their normalised site
// address (scheme, host and any port other than the scheme's own), so letter case, a trailing
// dot, a default port, a path or a user name in the address change nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "VxTypes.h"

// The site address of a web address: lower-case scheme, "://", the lower-case host without
// trailing dots (percent escapes decoded) and the port when it is not the scheme's default.
// "www." in front gets "http://". False for what is not a web address (a drive path, a text
// without "scheme://host").
bool NormalizeTrustedSiteURL(const std::wstring& text, std::wstring& siteAddress);
// Whether the site address is the trusted site or lies below it (trailing "/" ignored, letter
// case not compared).
bool SameSiteURL(const std::wstring& trustedSite, const std::wstring& siteAddress);

class CVxURLHandler {
public:
    enum Behaviour : ASInt32 { kTrustedSitesOnly = 0, kAllowAll = 1, kBlockAll = 2 };
    // The "if not in list" value that blocks; any other asks.
    static constexpr ASInt32 kBlockIfNotInList = 1;
    static constexpr const char* kFileName = "trusteddomains.txt";

    enum class Answer { Block, AllowOnce, AlwaysAllow };
    // Asks the user about a site that is not trusted.
    using AskProc = std::function<Answer(const std::wstring& siteAddress)>;

    // The program's own, which the entries, the program and the preferences page share.
    static CVxURLHandler& Instance();

    CVxURLHandler();

    // Reads the two preferences and the trusted-site file, once.
    void Initialize();
    void LoadTrustedSites();
    // False when the file could not be written (the failure is logged).
    bool SaveTrustedSites();
    void ClearTrustedSites() { m_trustedSites.clear(); }
    // Stores the site address of the text; a text that is not a web address is left out.
    void AddTrustedSite(const std::wstring& text);
    // Whether the address (UTF-8) may be contacted; may ask the user. Addresses that name no site
    // (a path, a mail address) are not the policy's concern and are allowed; an address with a
    // web scheme whose site cannot be made out is refused.
    bool CheckURLAccess(const char* address);
    // Adds the blocked site as a row of the output bar.
    void ShowBlockedMessage(const std::wstring& siteAddress);

    // The preferences page keeps these up to date while the program runs.
    ASInt32 GetBehaviour() const { return m_behaviour; }
    void SetBehaviour(ASInt32 behaviour) { m_behaviour = behaviour; }
    void SetIfNotInList(ASInt32 ifNotInList) { m_ifNotInList = ifNotInList; }
    const std::vector<std::wstring>& GetTrustedSites() const { return m_trustedSites; }

    void SetAskProc(AskProc ask) { m_ask = std::move(ask); }
    // Where the trusted-site file lives (the user's "Internet" folder, made when missing); empty
    // without that folder, and the policy then works with its list in memory.
    static std::string TrustedSitesPath();

private:
    bool IsTrusted(const std::wstring& siteAddress) const;
    bool Ask(const std::wstring& siteAddress);

    bool m_initialized = false;
    void* m_outputBar = nullptr;
    ASInt32 m_behaviour = kTrustedSitesOnly;
    ASInt32 m_ifNotInList = 0;
    std::vector<std::wstring> m_trustedSites;
    AskProc m_ask;
};
