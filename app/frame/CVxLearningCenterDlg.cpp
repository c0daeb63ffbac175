/*
 * Shows a web page in a modeless dialog and falls back to a local copy when the online one cannot
 * be had. Once the dialog is shown, a thread asks whether the server can be reached and posts the
 * answer back to the main thread, where StartOnline either navigates under a time limit or goes
 * offline at once. When the timer fires on an unfinished page, OnLoadTimer takes the same offline
 * path. The start-up choice is kept in a preference cabinet, apart from the dialog, so it can be
 * read when no dialog exists.
 */
#include "CVxLearningCenterDlg.h"

#include <filesystem>
#include <string_view>
#include <thread>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <type_traits>

#include <wx/weakref.h>

#include "Files/FileUri.h"
#include "host/CVxAVKnownFolders.h"
#include "host/CVxAVUtils.h"
#include "html/view/HtmlView.h"
#include "host/ProgramFileVersion.h"
#include "NativePath.h"
#include "ProgramStringIds.h"
#include "Utf8.h"
#include "Utilities/QzGuard.h"
#include "Registry/QzRegistryPath.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "model/StringFormat.h"
#include "tables/ASExtraTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxLearningCenterDlg";
constexpr const char* kCabinet = "kLearningCenter";
constexpr const char* kShowAtStartup = "kLCShowAtStartup";
constexpr int kOfflinePage = 762;
constexpr ASInt32 kAllUsers = 1;
constexpr ASInt32 kContentFolder = 26;
// What the page keeps on a screen too small for its usual size; it scrolls.
const wxSize kLeastViewSize(320, 200);

// Turns null by itself when the dialog is destroyed, which is how Show knows to make a new one.
wxWeakRef<CVxLearningCenterDlg> gCurrent;

Cab LearningCenterCab()
{
    return VX_ENTRY(gZevaDoriHFT, AVAppGetPreferenceCab_Internal)(kCabinet);
}

// Changes the first occurrence only, and leaves the text as it is when the placeholder is absent.
void Replace(std::wstring& text, std::wstring_view placeholder, const std::wstring& value)
{
    const size_t at = text.find(placeholder);
    if (at != std::wstring::npos) text.replace(at, placeholder.size(), value);
}

std::wstring LanguageCode()
{
    std::wstring code;
    CVxAVUtils::GetUILanguageCode(code);
    return code;
}

}  // namespace

CVxLearningCenterDlg::CVxLearningCenterDlg(wxWindow* parent)
    : CQzDialog(parent, vx::fw::ModuleState::String(ProgramStringIds::kLearningCenter), true), m_loadTimer(this)
{
    Bind(wxEVT_TIMER, &CVxLearningCenterDlg::OnLoadTimer, this);
}

// Stopped first, so no timer event can reach a dialog that is being taken apart.
CVxLearningCenterDlg::~CVxLearningCenterDlg()
{
    m_loadTimer.Stop();
}

void CVxLearningCenterDlg::Show(wxWindow* parent)
{
    if (!gCurrent) {
        gCurrent = new CVxLearningCenterDlg(parent);
        gCurrent->ShowModeless();
    }
    // At the first start it comes up just as the question before it hands the keyboard back to the
    // main window; a window manager that kept the focus there would leave the keys away from it.
    gCurrent->Raise();
}

CVxLearningCenterDlg* CVxLearningCenterDlg::Current()
{
    return gCurrent.get();
}

bool CVxLearningCenterDlg::ShowsAtStartup()
{
    // True is the default handed to the call, for a user who has not yet made a choice.
    return VX_ENTRY(gASExtraHFT, ASExtra_CabGetBool)(LearningCenterCab(), kShowAtStartup, true) != 0;
}

std::wstring CVxLearningCenterDlg::OnlineAddress()
{
    std::wstring address = vx::fw::ModuleState::String(ProgramStringIds::kLearningCenterAddress);
    Replace(address, L"<%version%>", std::to_wstring(ProgramFileVersion::Get().major));
    Replace(address, L"<%source%>", QzReadInstallSource());
    Replace(address, L"<%lang%>", LanguageCode());
    Replace(address, L"<%state%>", L"full_version");
    return address;
}

std::wstring CVxLearningCenterDlg::InstalledAddress()
{
    std::wstring folder;
    if (CVxAVKnownFolders::FolderPath(kAllUsers, kContentFolder, false, folder) != 0) return {};
    // The page lies in a folder named by the language code, so a language without a folder of its
    // own counts as not installed.
    const std::filesystem::path page =
        vx::NativePath::ToPath(folder) / "learning-center" / vx::NativePath::ToPath(LanguageCode()) / "learning-center.htm";
    std::error_code error;
    if (!std::filesystem::is_regular_file(page, error)) return {};
    // The query is added after the path has become a URI; as part of the path, its question mark
    // would be escaped or taken for part of the file name.
    return vx::Utf8::ToWide(FileUri::Of(page.native()), vx::Utf8Policy::Strict) + L"?state=full_version";
}

void CVxLearningCenterDlg::OnInitDialog()
{
    wxWindow* area = ClientArea();
    m_view = new vx::html::HtmlView(area, kViewId);
    // The usual size, which Fit at the end turns into the window's first size; OnDialogShown
    // lowers the minimum afterwards.
    m_view->SetMinSize(wxSize(860, 500));
    m_hideAtStartup = new wxCheckBox(area, kHideAtStartupId, L"Don't show at startup");
    // The box says the opposite of what is stored: kLCShowAtStartup true means unticked.
    // OnHideAtStartup turns it round again when writing.
    m_hideAtStartup->SetValue(!ShowsAtStartup());
    auto* close = new wxButton(area, kCloseId, vx::fw::ModuleState::String(ProgramStringIds::kCloseButton));
    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(m_hideAtStartup, 1, wxALIGN_CENTER_VERTICAL);
    bottom->Add(close, 0);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_view, 1, wxEXPAND);
    column->Add(bottom, 0, wxEXPAND | wxALL, 10);
    area->SetSizer(column);
    LeaveRoomIn(*m_view, FromDIP(kLeastViewSize));
    m_hideAtStartup->Bind(wxEVT_CHECKBOX, &CVxLearningCenterDlg::OnHideAtStartup, this);
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(IdOk); });
    Fit();
}

void CVxLearningCenterDlg::OnDialogShown()
{
    // Fitted to its usual size by now; made smaller, the page follows the window and wraps its
    // text again, down to its least size, where it scrolls.
    m_view->SetMinSize(FromDIP(kLeastViewSize));
    // The keys work it from the start: Enter and Escape close it.
    FindWindow(kCloseId)->SetFocus();
    m_address = OnlineAddress();
    // The server is asked off this thread, so a slow network never holds the window.
    wxWeakRef<CVxLearningCenterDlg> self(this);
    // The thread gets its own copy of the address and is detached, so closing the dialog does not
    // wait for the network.
    std::thread([self, address = m_address] {
        const bool reachable = CVxAVUtils::IsURLReachable(address);
        if (wxTheApp)
            wxTheApp->CallAfter([self, reachable] {
                // Runs on the main thread, where windows must be used; an answer that comes after
                // the dialog has gone is dropped here.
                if (self) self->StartOnline(reachable);
            });
    }).detach();
}

void CVxLearningCenterDlg::StartOnline(bool reachable)
{
    if (!reachable) {
        ShowOfflineHTML();
        return;
    }
    // Armed before navigating, so the limit covers the whole load.
    m_loadTimer.StartOnce(kLoadTimeoutMs);
    m_view->Navigate(m_address);
}

void CVxLearningCenterDlg::OnLoadTimer(wxTimerEvent&)
{
    // Nothing stops the timer when the page loads in time, so it still fires once and must leave a
    // complete page alone.
    if (m_view->GetReadyState() == vx::html::HtmlReadyState::Complete) return;
    // The online load is ended before the offline page goes into the same view.
    m_view->Stop();
    ShowOfflineHTML();
}

void CVxLearningCenterDlg::ShowOfflineHTML()
{
    QZ_LOG_AND_GO_ON(kSource, "CVxLearningCenterDlg::ShowOfflineHTML", [this] {
        const std::wstring installed = InstalledAddress();
        if (!installed.empty()) {
            m_view->Navigate(installed);
            return;
        }
        const std::span<const std::uint8_t> page = vx::fw::ModuleState::Data(vx::fw::ResourceKind::Data, kOfflinePage);
        // The resource is a block of bytes with a length, so the size is passed rather than
        // relying on a closing zero.
        m_view->ShowHtml(std::string(reinterpret_cast<const char*>(page.data()), page.size()));
    });
}

void CVxLearningCenterDlg::OnHideAtStartup(wxCommandEvent&)
{
    // Saved at each click, not on closing, so the choice holds however the dialog ends.
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(LearningCenterCab(), kShowAtStartup, !m_hideAtStartup->GetValue());
}
