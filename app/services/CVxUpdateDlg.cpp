/*
 * Shows an update or upgrade with its details page and lets the user open its web page, put it off
 * or skip it. The caller first fills in addresses, details and versions, then asks
 * IsUpdateSkipped, and only then runs the dialog; OnInitDialog picks labels, page and header by
 * mode. Details are shown from temporary files, which the destructor removes. Skipped versions are
 * kept in registry values as lists parted by semicolons, read by IsSkipped and extended by
 * AppendSkipped.
 */
#include "CVxUpdateDlg.h"
#include "NativePath.h"
#include "Utf8.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <wx/artprov.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "Files/QzTempFolder.h"
#include "FullIO.h"
#include "GUI/CQzDialogHeader.h"
#include "GUI/QzWebPage.h"
#include "ProgramStringIds.h"
#include "Registry/CQzRegKey.h"
#include "Utilities/QzLinkRedirector.h"
#include "Registry/QzRegistryPath.h"
#include "Converters/QzText.h"
#include "html/view/WxHtmlModule.h"
#include "model/ModuleState.h"
#include "ui/AccessKeys.h"

namespace {

// Bounds the search for a free file name in WriteDetailsFile; when all the names are taken, there
// is no details file.
constexpr int kMostDetailsFiles = 1000;
// In dialog units: the whole dialog and its details page.
const wxSize kDialogSize(297, 190);
const wxSize kDetailsSize(283, 160);

std::wstring ProductName()
{
    return vx::Utf8::ToWide(kQzEditionName, vx::Utf8Policy::Replace);
}

}  // namespace

CVxUpdateDlg::CVxUpdateDlg(wxWindow* parent)
    : CQzDialog(parent, ProductName(), true),
      m_remindLater(new wxButton(ClientArea(), kRemindLaterId, "Remind Me Later")),
      m_skip(new wxButton(ClientArea(), kSkipId, "Skip This Version")),
      m_open(new wxButton(ClientArea(), kOpenId, "Open Download Page"))
{
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(m_remindLater, 0, wxRIGHT, 6);
    buttons->Add(m_skip, 0, wxRIGHT, 6);
    buttons->Add(m_open);
    wxWindow* details = MakeDetails();
    // The page comes first in the tab order, ahead of the buttons.
    details->MoveBeforeInTabOrder(m_remindLater);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(details, 1, wxEXPAND | wxALL, 10);
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    ClientArea()->SetSizer(column);
    // Dialog units follow the font, so the size is converted for this window instead of being
    // given in pixels.
    ClientArea()->SetMinSize(ClientArea()->ConvertDialogToPixels(kDialogSize));
    m_remindLater->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(IdCancel); });
    m_skip->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSkip(); });
    m_open->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOpen(); });
    vx::fw::AccessKeys::Give({m_remindLater, m_skip, m_open});
}

// The details page never navigates: its web links open in the browser. Without wx's HTML
// library the reason stands in the page's place and the buttons still work.
wxWindow* CVxUpdateDlg::MakeDetails()
{
    const wxSize size = ClientArea()->ConvertDialogToPixels(kDetailsSize);
    std::string error;
    m_details = vx::html::WxHtmlModule::CreatePane(ClientArea(), kDetailsId, size, error);
    if (!m_details) return new wxStaticText(ClientArea(), kDetailsId, wxString::FromUTF8(error), wxDefaultPosition, size);
    m_details->SetLinkHandler([](const std::wstring& href) { QzOpenWebPage(href); });
    return m_details->Window();
}

CVxUpdateDlg::~CVxUpdateDlg()
{
    // An empty name means that no file was written. ToBytes turns the stored name back into the
    // bytes it was created under.
    for (const std::wstring* file : {&m_upgradeDetailsFile, &m_updateDetailsFile})
        if (!file->empty()) unlink(vx::NativePath::ToBytes(*file).c_str());
}

std::wstring CVxUpdateDlg::WriteDetailsFile(const std::wstring& html)
{
    std::string folder;
    if (html.empty() || !QzPrivateTempFolder(folder)) return {};
    for (int number = 1; number <= kMostDetailsFiles; ++number) {
        // The name is appended directly, so the folder text has to end with its own slash.
        const std::string path = folder + "Update" + std::to_string(number) + ".html";
        // O_EXCL makes the call fail on an existing name instead of reusing that file. Only EEXIST
        // moves on to the next number; another error would meet the next name as well, so it ends
        // the search.
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return {};
        }
        const bool written = vx::FullIO::Write(fd, vx::Utf8::FromWide(html, vx::Utf8Policy::Replace));
        // close comes first in the test, so the descriptor is released even after a failed write.
        // Its result counts too, because a write error may be reported only then; an incomplete
        // file is removed.
        if (close(fd) == 0 && written) return vx::NativePath::FromBytes(path);
        unlink(path.c_str());
        return {};
    }
    return {};
}

// The version must not be empty, since it would match an empty list; IsUpdateSkipped sees to that.
bool CVxUpdateDlg::IsSkipped(const wchar_t* valueName, const std::wstring& version)
{
    CQzRegKey key;
    std::wstring skipped;
    if (!key.Open(HKEY_CURRENT_USER, QzRegistryPathOf(kQzRegSettings).c_str(), kQzKeyRead) || !key.GetString(valueName, skipped))
        return false;
    // Whole entries only: "2.8" is not skipped by "9.0.2.8".
    for (size_t start = 0; start <= skipped.size();) {
        const size_t end = std::min(skipped.find(L';', start), skipped.size());
        if (skipped.compare(start, end - start, version) == 0) return true;
        start = end + 1;
    }
    return false;
}

void CVxUpdateDlg::AppendSkipped(const wchar_t* valueName, const std::wstring& version)
{
    CQzRegKey key;
    if (version.empty() || !key.Create(HKEY_CURRENT_USER, QzRegistryPathOf(kQzRegSettings).c_str())) return;
    std::wstring skipped;
    key.GetString(valueName, skipped);
    // Skipping "3.0" after "2.8" stores "2.8;3.0"; the first entry gets no semicolon in front. The
    // joined text is a temporary that lasts until SetString returns.
    key.SetString(valueName, (skipped.empty() ? skipped : skipped + L";").append(version).c_str());
}

bool CVxUpdateDlg::IsUpdateSkipped()
{
    bool skipped = false;
    if (!m_upgradeVersion.empty() && IsSkipped(kSkippedUpgrades, m_upgradeVersion)) {
        m_upgradeSkipped = true;
        skipped = true;
    }
    // The update's answer replaces the upgrade's: with a skipped upgrade and a new update the
    // result is false and the dialog still opens, while m_upgradeSkipped keeps the other answer.
    if (!m_updateVersion.empty()) skipped = IsSkipped(kSkippedUpdates, m_updateVersion);
    return skipped;
}

void CVxUpdateDlg::OnInitDialog()
{
    using vx::fw::ModuleState;
    // The mode is read here and not in the constructor, because the setters have run only by now.
    const bool upgrade = IsUpgradeMode();
    if (upgrade) {
        m_open->SetLabel(ModuleState::String(ProgramStringIds::kVisitWebSite));
        m_skip->SetLabel(ModuleState::String(ProgramStringIds::kSkipUpgrade));
    } else {
        m_skip->Hide();
    }
    const std::wstring& details = upgrade ? m_upgradeDetailsFile : m_updateDetailsFile;
    // Either may be absent: the pane when it could not be created, the file when there were no
    // details or writing failed.
    if (m_details && !details.empty()) m_details->ShowFile(details);
    if (CQzDialogHeader::IsTurnedOn()) AttachHeader(upgrade);
    m_open->SetFocus();
}

void CVxUpdateDlg::AttachHeader(bool upgrade)
{
    using vx::fw::ModuleState;
    auto* header = new CQzDialogHeader;
    header->SetIcon(wxArtProvider::GetBitmap(upgrade ? wxART_TIP : wxART_INFORMATION, wxART_MESSAGE_BOX));
    header->AttachToDialog(this);
    header->SetTitle(ModuleState::FormatString(
        upgrade ? ProgramStringIds::kUpgradeTitle : ProgramStringIds::kUpdateTitle, ProductName().c_str()));
    header->SetDescription(
        ModuleState::String(upgrade ? ProgramStringIds::kUpgradeDescription : ProgramStringIds::kUpdateDescription));
}

// OK takes the same way as the open button, so both end with the same result.
void CVxUpdateDlg::OnOK()
{
    OnOpen();
}

void CVxUpdateDlg::OnOpen()
{
    const bool upgrade = IsUpgradeMode();
    QzOpenWebPage(upgrade ? m_upgradeURL : m_updateURL);
    // Only opening an update's page ends with IdOk; for an upgrade the result is IdCancel, as with
    // the other two buttons.
    EndDialog(upgrade ? IdCancel : IdOk);
}

void CVxUpdateDlg::OnSkip()
{
    if (IsUpgradeMode())
        AppendSkipped(kSkippedUpgrades, m_upgradeVersion);
    else if (!m_updateURL.empty())
        AppendSkipped(kSkippedUpdates, m_updateVersion);
    EndDialog(IdCancel);
}
