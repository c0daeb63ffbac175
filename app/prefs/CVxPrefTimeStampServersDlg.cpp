/*
 * Edits a list of time-stamp servers on a working copy, m_servers, and stores a duplicate of it on
 * Apply. Row i of the list, the key KeyOf(i) in m_servers and the number in m_default all refer to
 * the same server, so adding and deleting must keep the three in step. Each row's item data points
 * to a server cabinet that m_servers owns. The user's wish to use time stamps is kept in
 * m_useTimeStamps apart from the check box, because the box is cleared while Internet access is
 * blocked. A preference notification refreshes the controls when that access changes.
 */
#include "CVxPrefTimeStampServersDlg.h"

#include <cstring>

#include <wx/artprov.h>

#include "CVxTimeStampServerDlg.h"
#include "ProgramStringIds.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzOwnerIdentity.h"
#include "Registry/QzPreferenceText.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/ASExtraTable.h"
#include "tables/AVNotifications.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxPrefTimeStampServersDlg";
// The Internet access page announces its choice under this key.
constexpr const char* kBehaviourKey = "kPrefInternetAccessBehaviour";
constexpr int kNameWidth = 150;
constexpr int kAddressWidth = 266;
constexpr int kImageSize = 16;
constexpr int kPlainImage = 0;
constexpr int kDefaultImage = 1;

wxString String(int id)
{
    return vx::fw::ModuleState::String(id);
}

// If the call fails, blocked keeps its false and the page behaves as if access were allowed.
bool AllSitesBlocked()
{
    bool blocked = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxPrefTimeStampServersDlg::UpdateControls",
               [&] { blocked = VX_ENTRY(gZevaDoriHFT, AVAppIsInternetAccessBlocked_Internal)() != 0; });
    return blocked;
}

// A null text becomes an empty string, so that wxString is not built from a null pointer.
wxString TextOf(Cab cab, const char* key)
{
    const wchar_t* text = CabGetWideText(cab, key);
    return text ? wxString(text) : wxString();
}

// The cast turns off the compiler's check, so the callback's parameters must match what the
// selector's notification passes.
AVNotificationProc PreferenceProc(void (*proc)(const char*, const char*, void*))
{
    return reinterpret_cast<AVNotificationProc>(proc);
}

}  // namespace

CVxPrefTimeStampServersDlg::CVxPrefTimeStampServersDlg(wxWindow* parent)
    : PrefPage(parent, kSource, "TimeStampServers"), m_images(kImageSize, kImageSize, true, 2)
{
}

CVxPrefTimeStampServersDlg::~CVxPrefTimeStampServersDlg()
{
    // Unregistering takes the same procedure and page pointer as registering did, and is done only
    // if that succeeded. Without it a later notification would reach a destroyed page.
    if (m_registered)
        QZ_LOG_AND_GO_ON(kSource, "CVxPrefTimeStampServersDlg::OnDestroy", [this] {
            VX_ENTRY(gZevaDoriHFT, AVAppUnregisterNotification_Internal)(
                AVAppPreferenceChanged_Selector, QzGetOwnerIdentity(), PreferenceProc(&OnPreferenceChanged), this);
        });
    if (m_servers)
        QZ_LOG_AND_GO_ON(kSource, "CVxPrefTimeStampServersDlg::~CVxPrefTimeStampServersDlg",
                   [this] { VX_ENTRY(gASExtraHFT, ASExtra_CabDestroy)(m_servers); });
}

void CVxPrefTimeStampServersDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = AddGroup(column, "Time-stamp servers");
    wxWindow* box = group->GetStaticBox();
    m_use = AddCheck(group, kUseId, "Get time stamps from a time-stamp server");
    group->Add(new wxStaticText(box, wxID_ANY, "Available servers:"), 0, wxLEFT | wxTOP, FromDIP(4));
    m_list = new wxListCtrl(box, kListId, wxDefaultPosition, FromDIP(wxSize(420, 180)),
                            wxLC_REPORT | wxLC_SINGLE_SEL);
    group->Add(m_list, 1, wxEXPAND | wxALL, FromDIP(4));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_new = new wxButton(box, kNewId, "New...");
    m_edit = new wxButton(box, kEditId, "Edit...");
    m_delete = new wxButton(box, kDeleteId, "Delete...");
    m_setDefault = new wxButton(box, kDefaultId, String(ProgramStringIds::kSetDefaultServer));
    for (wxButton* button : {m_new, m_edit, m_delete, m_setDefault}) buttons->Add(button, 0, wxRIGHT, FromDIP(6));
    group->Add(buttons, 0, wxALL, FromDIP(4));
    m_blocked = new wxStaticText(box, kBlockedId,
                                 "This function is disabled because your security settings block Internet access to "
                                 "all sites. Change the Internet access setting to allow access.");
    m_blocked->Wrap(FromDIP(420));
    group->Add(m_blocked, 0, wxALL, FromDIP(4));
    SetSizer(column);

    m_list->AppendColumn(String(ProgramStringIds::kServerNameColumn), wxLIST_FORMAT_LEFT, kNameWidth);
    m_list->AppendColumn(String(ProgramStringIds::kServerAddressColumn), wxLIST_FORMAT_LEFT, kAddressWidth);
    wxImage blank(kImageSize, kImageSize);
    // InitAlpha makes the image opaque; the 16 x 16 = 256 alpha bytes are then set to 0, so a
    // plain row gets a fully transparent picture.
    blank.InitAlpha();
    std::memset(blank.GetAlpha(), 0, kImageSize * kImageSize);
    // The order of the two Add calls gives the indices kPlainImage (0) and kDefaultImage (1).
    m_images.Add(wxBitmap(blank));
    m_images.Add(wxArtProvider::GetBitmap(wxART_TICK_MARK, wxART_OTHER, wxSize(kImageSize, kImageSize)));
    // SetImageList does not take ownership, so m_images remains the page's own member.
    m_list->SetImageList(&m_images, wxIMAGE_LIST_SMALL);

    m_use->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        UpdateControls();
        EnableParentApply();
    });
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { UpdateControls(); });
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { UpdateControls(); });
    m_new->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedNewButton(); });
    m_edit->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedEditButton(); });
    m_delete->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedDeleteButton(); });
    m_setDefault->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedSetClearDefaultButton(); });
}

void CVxPrefTimeStampServersDlg::ReadValues(PrefCabinet& prefs)
{
    // The working copy is the page's from its making: a failure to take it is logged and passed over.
    QZ_LOG_AND_GO_ON(kSource, "CVxPrefTimeStampServersDlg::CVxPrefTimeStampServersDlg", [&] {
        m_useTimeStamps = prefs.GetBool(kUseKey, false);
        const Cab stored = VX_ENTRY(gASExtraHFT, ASExtra_CabGetCab)(prefs.Get(), kServersKey);
        // Duplicating the stored cabinet keeps edits away from the preferences until Apply. With
        // nothing stored, the page starts from an empty cabinet.
        m_servers = stored ? VX_ENTRY(gASExtraHFT, ASExtra_CabDup)(stored) : VX_ENTRY(gASExtraHFT, ASExtra_CabNew)();
        m_default = prefs.GetInt(kDefaultKey, -1);
    });
    if (m_servers) FillServersList();
    // Must follow the filling, since SetServer gives new rows the plain image. A default outside
    // the list marks nothing.
    MarkDefault(kDefaultImage);
}

void CVxPrefTimeStampServersDlg::AfterRead()
{
    // If ReadValues could not take a copy, the buttons still need a cabinet to put servers into.
    if (!m_servers) m_servers = VX_ENTRY(gASExtraHFT, ASExtra_CabNew)();
    QZ_LOG_AND_GO_ON(kSource, "CVxPrefTimeStampServersDlg::OnInitDialog", [this] {
        VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(
            AVAppPreferenceChanged_Selector, QzGetOwnerIdentity(), PreferenceProc(&OnPreferenceChanged), this);
        // Reached only if the registration did not fail, so the destructor undoes nothing that was
        // not done.
        m_registered = true;
    });
    // The box must be set before UpdateControls, which copies it into m_useTimeStamps when access
    // is allowed; in the other order an unset box would overwrite the stored choice.
    ShowUse();
    UpdateControls();
}

void CVxPrefTimeStampServersDlg::OnPreferenceChanged(const char* cabinet, const char* key, void* page)
{
    if (!cabinet || !key || std::strcmp(cabinet, kPreferences) != 0 || std::strcmp(key, kBehaviourKey) != 0) return;
    auto* self = static_cast<CVxPrefTimeStampServersDlg*>(page);
    // Suppose time stamps are wanted and access gets blocked: the box is cleared, but
    // m_useTimeStamps stays true. When access returns, ShowUse ticks the box again before
    // UpdateControls reads it.
    self->ShowUse();
    self->UpdateControls();
}

void CVxPrefTimeStampServersDlg::ShowUse()
{
    m_use->SetValue(m_useTimeStamps && !AllSitesBlocked());
}

void CVxPrefTimeStampServersDlg::FillServersList()
{
    m_list->DeleteAllItems();
    // Reading ends at the first missing key, so a gap in the numbering would hide the servers
    // after it. A row that cannot be added also ends it, which keeps row numbers equal to keys.
    for (int i = 0;; ++i) {
        const Cab server = VX_ENTRY(gASExtraHFT, ASExtra_CabGetCab)(m_servers, KeyOf(i).c_str());
        if (!server || SetServer(-1, server) < 0) break;
    }
}

// Shows a server in the given row, or in a new last row if the number is out of range, and returns
// the row used. A null server or a failure gives -1. The row borrows the pointer; the caller still
// has to put a new server into m_servers. An existing row gets the plain image, so the caller must
// mark the default again.
int CVxPrefTimeStampServersDlg::SetServer(int row, Cab server)
{
    if (!server) return -1;
    int result = -1;
    QZ_LOG_AND_GO_ON(kSource, "CVxPrefTimeStampServersDlg::SetServer", [&] {
        const wxString name = TextOf(server, "Name");
        const wxString address = TextOf(server, "URL");
        if (row < 0 || row >= m_list->GetItemCount())
            row = static_cast<int>(m_list->InsertItem(m_list->GetItemCount(), name, kPlainImage));
        else
            m_list->SetItem(row, 0, name, kPlainImage);
        m_list->SetItem(row, 1, address);
        m_list->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(server));
        result = row;
    });
    return result;
}

void CVxPrefTimeStampServersDlg::UpdateControls()
{
    const bool blocked = AllSitesBlocked();
    // While access is blocked the box does not show the user's wish, so it is not read.
    if (!blocked) m_useTimeStamps = m_use->GetValue();
    const bool active = m_useTimeStamps && !blocked;
    const int row = SelectedRow();
    const bool selected = active && row >= 0;
    m_use->Enable(!blocked);
    m_list->Enable(active);
    m_new->Enable(active);
    for (wxButton* button : {m_edit, m_delete, m_setDefault}) button->Enable(selected);
    // Without the test for row >= 0, no selection (-1) and no default (-1) would compare equal and
    // offer to clear a default.
    m_setDefault->SetLabel(String(row >= 0 && row == m_default ? ProgramStringIds::kClearDefaultServer
                                                               : ProgramStringIds::kSetDefaultServer));
    if (m_blocked->IsShown() != blocked) {
        m_blocked->Show(blocked);
        Layout();
    }
}

int CVxPrefTimeStampServersDlg::SelectedRow() const
{
    return static_cast<int>(m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

void CVxPrefTimeStampServersDlg::SelectRow(int row)
{
    m_list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_list->EnsureVisible(row);
}

void CVxPrefTimeStampServersDlg::MarkDefault(int image)
{
    // The range test covers both no default (-1) and a stored number beyond the last row.
    if (m_default >= 0 && m_default < m_list->GetItemCount()) m_list->SetItemImage(m_default, image);
}

bool CVxPrefTimeStampServersDlg::EditServer(Cab server)
{
    CVxTimeStampServerDlg dialog(server, this);
    return dialog.DoModal() == CVxTimeStampServerDlg::IdOk;
}

void CVxPrefTimeStampServersDlg::OnBnClickedNewButton()
{
    const Cab server = VX_ENTRY(gASExtraHFT, ASExtra_CabNew)();
    // Until it is put into m_servers the new cabinet belongs to this method, which destroys it if
    // the dialog is cancelled or the row cannot be added. With three servers present, the new row
    // is 3 and gives the key for 3.
    const int row = EditServer(server) ? SetServer(-1, server) : -1;
    if (row < 0) {
        VX_ENTRY(gASExtraHFT, ASExtra_CabDestroy)(server);
        return;
    }
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutCab)(m_servers, KeyOf(row).c_str(), server);
    SelectRow(row);
    UpdateControls();
    EnableParentApply();
}

void CVxPrefTimeStampServersDlg::OnBnClickedEditButton()
{
    const int row = SelectedRow();
    if (row < 0 || !m_edit->IsEnabled()) return;
    const Cab server = reinterpret_cast<Cab>(m_list->GetItemData(row));
    if (!EditServer(server)) return;
    SetServer(row, server);
    // SetServer has just replaced the tick with the plain image.
    if (row == m_default) MarkDefault(kDefaultImage);
    UpdateControls();
    EnableParentApply();
}

void CVxPrefTimeStampServersDlg::OnBnClickedDeleteButton()
{
    const int row = SelectedRow();
    if (row < 0) return;
    const wxString question =
        wxString::Format(String(ProgramStringIds::kDeleteServerQuestion), m_list->GetItemText(row));
    const CCT2ASText message(question.wc_str());
    if (!VX_ENTRY(gZevaDoriHFT, AVAlertConfirmW_Internal)(message.Get())) return;
    const int rows = m_list->GetItemCount();
    VX_ENTRY(gASExtraHFT, ASExtra_CabRemove)(m_servers, KeyOf(row).c_str());
    // The keys stay consecutive from "0": each later server moves down by one.
    for (int c = row + 1; c < rows; ++c) {
        // With four servers and row 1 deleted, server 2 moves to key 1 and server 3 to key 2.
        // Detaching takes a server out of its old key without destroying it. The item data is set
        // at the old row c, because the list row itself is deleted after the loop and the later
        // rows then move up with their data.
        const Cab server = VX_ENTRY(gASExtraHFT, ASExtra_CabDetachCab)(m_servers, KeyOf(c).c_str());
        m_list->SetItemPtrData(c, reinterpret_cast<wxUIntPtr>(server));
        VX_ENTRY(gASExtraHFT, ASExtra_CabPutCab)(m_servers, KeyOf(c - 1).c_str(), server);
    }
    m_list->DeleteItem(row);
    // The default follows its server: with row 1 deleted, a default of 3 becomes 2, a default of 1
    // becomes -1 and a default of 0 stays.
    if (m_default == row)
        m_default = -1;
    else if (m_default > row)
        --m_default;
    // The row that moved into the gap is selected, or the new last row if the last one was
    // deleted.
    if (m_list->GetItemCount() > 0) SelectRow(std::min(row, m_list->GetItemCount() - 1));
    UpdateControls();
    EnableParentApply();
}

void CVxPrefTimeStampServersDlg::OnBnClickedSetClearDefaultButton()
{
    const int row = SelectedRow();
    if (row < 0) return;
    // The old tick must go while m_default still names its row. If the selected row was the
    // default, it is then left with none.
    MarkDefault(kPlainImage);
    if (row == m_default) {
        m_default = -1;
    } else {
        m_default = row;
        MarkDefault(kDefaultImage);
    }
    UpdateControls();
    EnableParentApply();
}

void CVxPrefTimeStampServersDlg::WriteValues(PrefCabinet& prefs)
{
    const int rows = m_list->GetItemCount();
    // With no servers, false is stored, but m_useTimeStamps keeps the user's wish, so a later
    // Apply with a server added stores true.
    prefs.StoreBool(kUseKey, m_useTimeStamps && rows > 0);
    prefs.Announce(kUseKey);
    // An empty list removes the key instead of storing an empty cabinet. Otherwise the preferences
    // get a duplicate, so m_servers and the row pointers into it stay valid for further edits
    // after Apply.
    if (rows == 0)
        VX_ENTRY(gASExtraHFT, ASExtra_CabRemove)(prefs.Get(), kServersKey);
    else
        VX_ENTRY(gASExtraHFT, ASExtra_CabPutCab)
        (prefs.Get(), kServersKey, VX_ENTRY(gASExtraHFT, ASExtra_CabDup)(m_servers));
    prefs.Announce(kServersKey);
    prefs.StoreInt(kDefaultKey, m_default);
    prefs.Announce(kDefaultKey);
}
