// The offer of the update check: an update (a newer build) or an upgrade (a new version,
// presented as a web page), with its details page. The user opens the offer's page in the
// browser, is reminded later, or skips an upgrade's version for good. Nothing downloaded is
// ever run: the browser takes the download from there.
#pragma once

#include <string>

#include <wx/button.h>

#include "GUI/CQzDialog.h"

namespace vx::html {
class HtmlPane;
}

class CVxUpdateDlg : public CQzDialog {
public:
    static constexpr int kDetailsId = 1245;
    static constexpr int kRemindLaterId = 1124;
    static constexpr int kSkipId = 1043;
    static constexpr int kOpenId = 1373;
    // Version texts separated by ";" under the user's settings key.
    static constexpr const wchar_t* kSkippedUpgrades = L"skipUpgradeVersion";
    static constexpr const wchar_t* kSkippedUpdates = L"skipUpdateVersion";

    explicit CVxUpdateDlg(wxWindow* parent);
    // Deletes the details files.
    ~CVxUpdateDlg() override;

    void SetUpdateURL(const std::wstring& url) { m_updateURL = url; }
    void SetUpgradeURL(const std::wstring& url) { m_upgradeURL = url; }
    void SetUpdateVersion(const std::wstring& version) { m_updateVersion = version; }
    void SetUpgradeVersion(const std::wstring& version) { m_upgradeVersion = version; }
    // Writes the HTML into a new "Update<n>.html" in the private temporary folder.
    void SetUpdateDetails(const std::wstring& html) { m_updateDetailsFile = WriteDetailsFile(html); }
    void SetUpgradeDetails(const std::wstring& html) { m_upgradeDetailsFile = WriteDetailsFile(html); }
    const std::wstring& GetUpdateDetailsFile() const { return m_updateDetailsFile; }
    const std::wstring& GetUpgradeDetailsFile() const { return m_upgradeDetailsFile; }

    // Whether the user skipped the offered version (the dialog is then not shown); a skipped
    // upgrade leaves the update to be offered.
    bool IsUpdateSkipped();
    void GetUpdateURL(std::wstring& out) const { out = m_updateURL; }
    bool IsUpgradeMode() const { return !m_upgradeURL.empty() && !m_upgradeSkipped; }

protected:
    void OnInitDialog() override;
    // Enter where no button takes it (in the details page) goes on with the offer, as its button.
    void OnOK() override;

private:
    static std::wstring WriteDetailsFile(const std::wstring& html);
    static bool IsSkipped(const wchar_t* valueName, const std::wstring& version);
    static void AppendSkipped(const wchar_t* valueName, const std::wstring& version);
    void AttachHeader(bool upgrade);
    void OnOpen();
    void OnSkip();
    wxWindow* MakeDetails();

    std::wstring m_updateURL;
    std::wstring m_upgradeURL;
    std::wstring m_upgradeDetailsFile;
    std::wstring m_updateDetailsFile;
    std::wstring m_upgradeVersion;
    std::wstring m_updateVersion;
    bool m_upgradeSkipped = false;
    // Null when wx's HTML library cannot be loaded: a text saying why takes its place.
    vx::html::HtmlPane* m_details = nullptr;
    wxButton* m_remindLater;
    wxButton* m_skip;
    wxButton* m_open;
};
