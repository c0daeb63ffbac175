/*
 * Runs one update check at a time: the request is built on the user-interface thread, posted on a
 * worker thread, and its result handled back on the user-interface thread. The threads share an
 * Exchange, which m_exchange holds while the check runs, so a non-null m_exchange means busy.
 * CheckForUpdates fills it, the worker stores the reply in it, and OnExchangeDone joins the
 * worker, closes the progress window, reads the offer and calls the completion. GetVersionNumbers
 * has to come before CheckForUpdates, or the request gives the version as four zeros.
 */
#include "CVxUpdateManager.h"
#include "Utf8.h"

#include <wx/app.h>

#include "host/AppLanguage.h"
#include "host/HostApplication.h"
#include "host/ProgramFileVersion.h"
#include "Utilities/QzGuard.h"
#include "Hashing/QzMachineIdentity.h"
#include "Registry/QzRegistryPath.h"
#include "Converters/QzText.h"
#include "tables/ASExtraTable.h"

namespace {

constexpr long kHttpOk = 200;
// Three steps of 25 take the bar to 75; the last quarter is filled when the exchange ends.
constexpr int kPreparationStep = 25;
constexpr int kPreparationSteps = 3;
constexpr int kFullProgress = 100;
// Paired by index with RequestValues, so the order here and in CurrentRequestValues must change
// together.
constexpr const wchar_t* kElementNames[] = {
    L"sMainNumber", L"sMinorNumber", L"sPatchNumber", L"sSubPatchNumber", L"sLanguage",    L"sType",
    L"sProduct",    L"sArchitecture", L"sID",         L"sProcessor",      L"sInterval",    L"sInstallerSource",
};

// Escapes what would break element content; quotes pass unchanged, since RequestBody puts the
// values between tags and not into attributes.
std::wstring EscapedText(const std::wstring& text)
{
    std::wstring escaped;
    for (const wchar_t c : text) {
        switch (c) {
        case L'&': escaped += L"&amp;"; break;
        case L'<': escaped += L"&lt;"; break;
        case L'>': escaped += L"&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

}  // namespace

CVxUpdateManager::CVxUpdateManager(UpdateServiceOptions options) : m_options(std::move(options)) {}

CVxUpdateManager::~CVxUpdateManager()
{
    // The worker is joined before the members go, since its code uses this manager and destroying
    // a joinable std::thread ends the program. The window goes too, because its Cancel calls back
    // into this object.
    Cancel();
    if (m_worker.joinable()) m_worker.join();
    if (CVxUpdateProgressDlg* progress = m_progress) progress->Destroy();
}

bool CVxUpdateManager::GetVersionNumbers()
{
    const ProgramFileVersion version = ProgramFileVersion::Get();
    m_major = version.major;
    m_minor = version.minor;
    m_build = version.build;
    m_revision = version.revision;
    return true;
}

void CVxUpdateManager::GetUpdateInterval(ASInt32& interval)
{
    // Set before the guarded read, so a read that fails leaves 3; a stored 7 is out of range and
    // leaves 3 as well.
    interval = kNeverInterval;
    QZ_LOG_AND_GO_ON("CVxAVApp", "CVxUpdateManager::GetUpdateInterval", [&interval] {
        Cab cab = TheHostApplication().preferences.GetCab("kPreferences");
        const ASInt32 stored = VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(cab, "kPrefUpdateCheckingInterval", kNeverInterval);
        if (stored >= 0 && stored <= kNeverInterval) interval = stored;
    });
}

std::wstring CVxUpdateManager::RequestBody(const RequestValues& values)
{
    std::wstring body =
        L"<soap:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        L"xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"> "
        L"<soap:Body><NewUpdateCall xmlns=\"" +
        vx::Utf8::ToWide(UpdateServiceClient::kNamespace, vx::Utf8Policy::Replace) + L"\">";
    for (size_t i = 0; i < values.size(); ++i)
        body += std::wstring(L"<") + kElementNames[i] + L">" + EscapedText(values[i]) + L"</" + kElementNames[i] + L">";
    return body + L"</NewUpdateCall></soap:Body></soap:Envelope>";
}

CVxUpdateManager::RequestValues CVxUpdateManager::CurrentRequestValues() const
{
    std::wstring user, processor;
    GetUserSidHash(user);
    GetProcessorIdHash(processor);
    ASInt32 interval = kNeverInterval;
    GetUpdateInterval(interval);
    return {std::to_wstring(m_major), std::to_wstring(m_minor), std::to_wstring(m_build), std::to_wstring(m_revision),
            m_language,              L"0",                     kProduct,                kArchitecture,
            user,                    processor,                std::to_wstring(interval), QzReadInstallSource()};
}

bool CVxUpdateManager::CheckForUpdates(bool manual, wxWindow* parent, Completion done)
{
    if (m_exchange) return false;
    m_language = UpperCaseAppLanguage();
    if (manual) ShowProgress(parent);
    auto exchange = std::make_shared<Exchange>();
    exchange->options = m_options;
    exchange->body = vx::Utf8::FromWide(RequestBody(CurrentRequestValues()), vx::Utf8Policy::Replace);
    for (int step = 0; step < kPreparationSteps; ++step)
        if (m_progress) m_progress->Advance(kPreparationStep);
    m_exchange = exchange;
    m_done = std::move(done);
    // The queued call gets a weak reference: the destructor joins the worker and drops the last
    // owner, so a call still waiting in the event queue finds it expired and does not touch the
    // destroyed manager.
    const std::weak_ptr<Exchange> current = exchange;
    try {
        m_worker = std::thread([this, exchange, current] {
            exchange->reply = UpdateServiceClient::Post(exchange->options, exchange->body, exchange->cancelled);
            // A manager that went away first took its exchange with it.
            if (wxTheApp) wxTheApp->CallAfter([this, current] {
                if (!current.expired()) OnExchangeDone();
            });
        });
    } catch (const std::system_error&) {
        // No thread could be started: the check is undone, and the caller learns of it from the
        // return value, as the completion is not called.
        m_exchange.reset();
        m_done = nullptr;
        if (CVxUpdateProgressDlg* progress = m_progress) progress->Destroy();
        return false;
    }
    return true;
}

void CVxUpdateManager::ShowProgress(wxWindow* parent)
{
    if (CVxUpdateProgressDlg* shown = m_progress) {
        shown->Raise();
        return;
    }
    m_progress = new CVxUpdateProgressDlg(parent, [this] { Cancel(); });
    // Shown over an exchange under way: its preparation is done.
    if (m_exchange) m_progress->SetProgress(kPreparationStep * kPreparationSteps);
    m_progress->ShowModeless();
}

void CVxUpdateManager::Cancel()
{
    m_cancelled = true;
    if (m_exchange) m_exchange->cancelled = true;
}

void CVxUpdateManager::OnExchangeDone()
{
    if (m_worker.joinable()) m_worker.join();
    // Taking the exchange out marks the manager idle. The join comes first, so the worker has
    // finished writing the reply.
    const std::shared_ptr<Exchange> exchange = std::move(m_exchange);
    bool result = exchange->reply.answered && !exchange->cancelled;
    if (CVxUpdateProgressDlg* progress = m_progress) {
        progress->SetProgress(kFullProgress);
        result = result && progress->ShouldContinue();
        progress->Destroy();
    }
    // A cancelled, unanswered or non-200 exchange does not reach ReadReply, so the offer stays as
    // it was.
    result = result && exchange->reply.status == kHttpOk && ReadReply(exchange->reply.body);
    Completion done = std::move(m_done);
    m_done = nullptr;
    if (done) done(result);
}

bool CVxUpdateManager::ReadReply(const std::string& document) { return m_offer.Read(document); }

bool CVxUpdateManager::Copy(const std::wstring& field, std::wstring& out)
{
    // An empty field leaves the caller's string untouched.
    if (field.empty()) return false;
    out = field;
    return true;
}
