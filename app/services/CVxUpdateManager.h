// One check with the update service: the SOAP request "NewUpdateCall" (version, language,
// product, architecture, identity digests, checking interval, installation source), posted on
// a worker thread so the user-interface thread never waits, and the offer read from the reply:
// an update and an upgrade, each with an address, a version and an HTML details page.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <wx/weakref.h>

#include "CVxUpdateProgressDlg.h"
#include "UpdateOffer.h"
#include "UpdateServiceClient.h"
#include "VxTypes.h"

class CVxUpdateManager {
public:
    static constexpr const wchar_t* kProduct = L"VPPOCR";
    // The program is built for 64-bit systems only.
    static constexpr const wchar_t* kArchitecture = L"64";
    static constexpr ASInt32 kNeverInterval = 3;
    // The texts of the request's twelve elements, in their order.
    using RequestValues = std::array<std::wstring, 12>;
    // Whether the reply was read; on the user-interface thread.
    using Completion = std::function<void(bool replyRead)>;

    explicit CVxUpdateManager(UpdateServiceOptions options);
    // Ends a check still running.
    ~CVxUpdateManager();
    CVxUpdateManager(const CVxUpdateManager&) = delete;
    CVxUpdateManager& operator=(const CVxUpdateManager&) = delete;

    bool GetVersionNumbers();
    // "kPrefUpdateCheckingInterval", kNeverInterval when outside 0 to 3 or unreadable.
    static void GetUpdateInterval(ASInt32& interval);
    static std::wstring RequestBody(const RequestValues& values);

    // Starts the exchange; `done` follows on the user-interface thread. A manual check shows
    // the progress window over the parent meanwhile, and its Cancel ends the check with false.
    // False when a check of this manager is already running.
    bool CheckForUpdates(bool manual, wxWindow* parent, Completion done);
    // Shows the progress window over the parent, also for a check already under way; raises it
    // when it shows already.
    void ShowProgress(wxWindow* parent);
    void Cancel();
    // Whether the user stopped the check (the progress window's Cancel).
    bool WasCancelled() const { return m_cancelled; }
    // Takes the offer from a reply document; false when it is not one.
    bool ReadReply(const std::string& document);

    bool HasOffer() const { return !m_offer.update.empty() || !m_offer.upgrade.empty(); }
    bool GetUpdateURL(std::wstring& out) const { return Copy(m_offer.update, out); }
    bool GetUpgradeURL(std::wstring& out) const { return Copy(m_offer.upgrade, out); }
    bool GetUpdateDetails(std::wstring& out) const { return Copy(m_offer.updateDetails, out); }
    bool GetUpgradeDetails(std::wstring& out) const { return Copy(m_offer.upgradeDetails, out); }
    bool GetUpdateVersion(std::wstring& out) const { return Copy(m_offer.updateVersion, out); }
    bool GetUpgradeVersion(std::wstring& out) const { return Copy(m_offer.upgradeVersion, out); }

private:
    struct Exchange {
        UpdateServiceOptions options;
        std::string body;
        std::atomic<bool> cancelled = false;
        UpdateServiceReply reply;
    };

    static bool Copy(const std::wstring& field, std::wstring& out);
    RequestValues CurrentRequestValues() const;
    void OnExchangeDone();

    int m_major = 0;
    int m_minor = 0;
    int m_build = 0;
    int m_revision = 0;
    UpdateOffer m_offer;
    std::wstring m_language;
    UpdateServiceOptions m_options;
    std::shared_ptr<Exchange> m_exchange;
    std::thread m_worker;
    wxWeakRef<CVxUpdateProgressDlg> m_progress;
    Completion m_done;
    bool m_cancelled = false;
};
