/*
 * Manages which sites documents may contact: a choice of three behaviours, a list of trusted sites
 * and what happens to sites not in it. The controls work on their own copy of the list, and
 * m_behaviour and m_ifNotInList follow the clicks, so the running URL handler keeps its rules
 * until WriteValues hands everything over. The list controls are enabled only for the
 * trusted-sites behaviour. Adding, replacing and deleting rows all end in ListChanged, which marks
 * the list for saving and enables Apply.
 */
#include "CVxPrefInternetAccessDlg.h"

#include <wx/button.h>
#include <wx/stattext.h>

#include "services/CVxURLHandler.h"
#include "GUI/QzHostServices.h"
#include "ProgramStringIds.h"
#include "VxErrors.h"
#include "VxRaise.h"
#include "model/ModuleState.h"

namespace {

using Page = CVxPrefInternetAccessDlg;

constexpr const char* kBehaviour = "kPrefInternetAccessBehaviour";
constexpr const char* kIfNotInList = "kPrefInternetAccessIfNotInList";
constexpr const char* kUseTimeStamp = "kPrefDigSigUseTimeStamp";

// Everything that makes sense only with a list of trusted sites; EnableListControls switches these
// together.
constexpr int kListControls[] = {Page::kAllowedLabelId, Page::kSiteId,   Page::kAllowId,
                                 Page::kSitesId,        Page::kEditId,   Page::kDeleteId,
                                 Page::kNotListedLabelId, Page::kAlwaysAskId, Page::kBlockNotListedId};
// The position is the behaviour's number: ReadValues uses the stored value as an index, and
// CheckedBehaviour returns the index found. The order must therefore match the constants of
// CVxURLHandler.
constexpr int kBehaviourIds[] = {Page::kTrustedListId, Page::kAllowAllId, Page::kBlockAllId};

CVxURLHandler& Policy()
{
    return CVxURLHandler::Instance();
}

void Alert(int message)
{
    QzAlertNote(vx::fw::ModuleState::String(message));
}

}  // namespace

void CVxPrefInternetAccessDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = AddGroup(column, "Manage Internet access");
    wxWindow* box = group->GetStaticBox();
    auto* about = new wxStaticText(box, wxID_ANY,
                                   "Documents can connect to the Internet to share or fetch information. Access is "
                                   "restricted unless you allow it.");
    about->Wrap(FromDIP(400));
    group->Add(about, 0, wxALL, FromDIP(4));
    group->Add(new wxStaticText(box, wxID_ANY, "Choose what documents may do:"), 0, wxALL, FromDIP(4));
    AddRadio(group, box, kTrustedListId, "Let me specify a list of trusted sites", true);
    AddRadio(group, box, kAllowAllId, "Allow all sites", false);
    AddRadio(group, box, kBlockAllId, "Block all sites", false);
    for (ASInt32 behaviour = 0; behaviour < 3; ++behaviour)
        FindWindow(kBehaviourIds[behaviour])->Bind(wxEVT_RADIOBUTTON, [this, behaviour](wxCommandEvent&) {
            OnBehaviour(behaviour);
        });
    CreateSiteControls(group);
    SetSizer(column);
}

void CVxPrefInternetAccessDlg::CreateSiteControls(wxStaticBoxSizer* group)
{
    wxWindow* box = group->GetStaticBox();
    group->Add(new wxStaticText(box, kAllowedLabelId, "The following sites are allowed access without asking first:"),
               0, wxALL, FromDIP(4));
    auto* entry = new wxBoxSizer(wxHORIZONTAL);
    m_site = new wxTextCtrl(box, kSiteId);
    entry->Add(m_site, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    AddButton(entry, box, kAllowId, "Allow")->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAllowSite(); });
    group->Add(entry, 0, wxEXPAND | wxALL, FromDIP(4));

    auto* list = new wxBoxSizer(wxHORIZONTAL);
    m_sites = new wxListBox(box, kSitesId, wxDefaultPosition, FromDIP(wxSize(-1, 90)));
    list->Add(m_sites, 1, wxEXPAND | wxRIGHT, FromDIP(6));
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    AddButton(buttons, box, kEditId, "Edit")->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnEditSite(); });
    AddButton(buttons, box, kDeleteId, "Delete")->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDeleteSite(); });
    list->Add(buttons);
    group->Add(list, 0, wxEXPAND | wxALL, FromDIP(4));

    group->Add(new wxStaticText(box, kNotListedLabelId, "For sites not in the list above:"), 0, wxALL, FromDIP(4));
    auto* notListed = new wxBoxSizer(wxHORIZONTAL);
    AddRadio(notListed, box, kAlwaysAskId, "Always ask", true)->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        OnIfNotInList(0);
    });
    AddRadio(notListed, box, kBlockNotListedId, "Block access", false)->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        OnIfNotInList(CVxURLHandler::kBlockIfNotInList);
    });
    group->Add(notListed);
    // Clear and SetValue send this event too, so the Allow button also follows when the code
    // empties the box after adding a site or fills it for editing.
    m_site->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { FindWindow(kAllowId)->Enable(!m_site->IsEmpty()); });
    m_sites->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { EnableSelectionButtons(); });
}

// With `first` set, the button opens a new group and those created after it join. The page has two
// groups in the same box, so the order of creation decides which buttons exclude each other.
wxRadioButton* CVxPrefInternetAccessDlg::AddRadio(wxSizer* sizer, wxWindow* box, int id, const char* label, bool first)
{
    auto* radio = new wxRadioButton(box, id, label, wxDefaultPosition, wxDefaultSize, first ? wxRB_GROUP : 0);
    sizer->Add(radio, 0, wxALL, FromDIP(4));
    return radio;
}

wxButton* CVxPrefInternetAccessDlg::AddButton(wxSizer* sizer, wxWindow* box, int id, const char* label)
{
    auto* button = new wxButton(box, id, label);
    sizer->Add(button, 0, wxBOTTOM, FromDIP(4));
    return button;
}

void CVxPrefInternetAccessDlg::ReadValues(PrefCabinet& prefs)
{
    m_behaviour = prefs.GetInt(kBehaviour, CVxURLHandler::kTrustedSitesOnly);
    // Guards the array index below. A stored 7, say, checks the trusted-list button, and the next
    // Apply stores that button's value instead, because WriteValues asks the buttons.
    const bool known = m_behaviour == CVxURLHandler::kAllowAll || m_behaviour == CVxURLHandler::kBlockAll;
    static_cast<wxRadioButton*>(FindWindow(known ? kBehaviourIds[m_behaviour] : kTrustedListId))->SetValue(true);
    m_ifNotInList = prefs.GetInt(kIfNotInList, 0);
    if (m_ifNotInList == 0 || m_ifNotInList == CVxURLHandler::kBlockIfNotInList)
        static_cast<wxRadioButton*>(FindWindow(m_ifNotInList == 0 ? kAlwaysAskId : kBlockNotListedId))->SetValue(true);
    // The handler is initialised before it is asked for its sites. Rows are appended to whatever
    // the box holds, so this counts on an empty list.
    Policy().Initialize();
    for (const std::wstring& site : Policy().GetTrustedSites()) m_sites->Append(site);
}

void CVxPrefInternetAccessDlg::AfterRead()
{
    EnableListControls(CheckedBehaviour() == CVxURLHandler::kTrustedSitesOnly);
}

ASInt32 CVxPrefInternetAccessDlg::CheckedBehaviour() const
{
    for (ASInt32 behaviour = 0; behaviour < 3; ++behaviour)
        if (static_cast<wxRadioButton*>(FindWindow(kBehaviourIds[behaviour]))->GetValue()) return behaviour;
    // Falls back to the trusted-sites behaviour, the same one that ReadValues assumes for a
    // missing key.
    return CVxURLHandler::kTrustedSitesOnly;
}

void CVxPrefInternetAccessDlg::EnableListControls(bool enable)
{
    for (int id : kListControls) FindWindow(id)->Enable(enable);
    // Enabling the whole set switches on too much: Edit and Delete also need a selected row, and
    // Allow needs text. They are corrected afterwards, but not when disabling, as that would bring
    // some of them back.
    if (!enable) return;
    EnableSelectionButtons();
    FindWindow(kAllowId)->Enable(!m_site->IsEmpty());
}

void CVxPrefInternetAccessDlg::EnableSelectionButtons()
{
    const bool selected = m_sites->GetSelection() != wxNOT_FOUND;
    FindWindow(kEditId)->Enable(selected);
    FindWindow(kDeleteId)->Enable(selected);
}

void CVxPrefInternetAccessDlg::OnBehaviour(ASInt32 behaviour)
{
    // Only a notice: the choice stands. The time stamp setting is read from the store at the
    // click, so a change not yet applied elsewhere does not count.
    if (behaviour == CVxURLHandler::kBlockAll && PrefCabinet(kPreferences).GetBool(kUseTimeStamp, false))
        Alert(ProgramStringIds::kTimeStampingBlocked);
    // Compared with the last choice, so choosing the same behaviour again changes nothing.
    if (behaviour == m_behaviour) return;
    EnableListControls(behaviour == CVxURLHandler::kTrustedSitesOnly);
    EnableParentApply();
    m_behaviour = behaviour;
}

void CVxPrefInternetAccessDlg::OnIfNotInList(ASInt32 value)
{
    if (value == m_ifNotInList) return;
    EnableParentApply();
    m_ifNotInList = value;
}

bool CVxPrefInternetAccessDlg::ReadyForOk()
{
    // With the cursor in the site box, OK means adding the typed site. False is returned whether
    // or not the site was accepted; OK goes through once the focus is elsewhere.
    if (FindFocus() != m_site) return true;
    OnAllowSite();
    return false;
}

void CVxPrefInternetAccessDlg::OnAllowSite()
{
    // Remembered first, because replacing a row below can lose the selection.
    const int selected = m_sites->GetSelection();
    std::wstring site;
    if (!NormalizeTrustedSiteURL(m_site->GetValue().ToStdWstring(), site)) {
        Alert(ProgramStringIds::kInvalidSite);
        return;
    }
    // A site already listed is not added twice: its row is selected, the box is emptied, and the
    // list does not count as changed. The normalised form is compared, not the text as typed.
    for (int i = static_cast<int>(m_sites->GetCount()) - 1; i >= 0; --i)
        if (SameSiteURL(m_sites->GetString(i).ToStdWstring(), site)) {
            m_sites->SetSelection(i);
            m_site->Clear();
            EnableSelectionButtons();
            return;
        }
    if (m_editing == wxNOT_FOUND) {
        m_sites->Append(site);
    } else {
        // Deleting and inserting at the same index keeps the row's place: with A, B, C and row 1
        // being edited, the new text ends up between A and C.
        m_sites->Delete(m_editing);
        m_sites->Insert(site, m_editing);
    }
    m_site->Clear();
    m_editing = wxNOT_FOUND;
    // The old index still fits, since a new site goes to the end and a replaced one keeps its
    // position.
    if (selected != wxNOT_FOUND) m_sites->SetSelection(selected);
    ListChanged();
}

void CVxPrefInternetAccessDlg::OnEditSite()
{
    // Editing only notes the row and copies its text to the box. The row stays in the list until
    // OnAllowSite replaces it.
    m_editing = m_sites->GetSelection();
    if (m_editing != wxNOT_FOUND) m_site->SetValue(m_sites->GetString(m_editing));
}

void CVxPrefInternetAccessDlg::OnDeleteSite()
{
    const int selected = m_sites->GetSelection();
    if (selected == wxNOT_FOUND) return;
    // Keeps the row being edited in step with the shift: if row 3 is being edited and row 1 is
    // deleted, it becomes row 2. If the edited row itself goes, the edit ends, and the text still
    // in the box would be added as a new site.
    if (m_editing != wxNOT_FOUND && selected < m_editing) --m_editing;
    else if (selected == m_editing) m_editing = wxNOT_FOUND;
    m_sites->Delete(selected);
    // The selection moves to the row that took the deleted one's place, or to the new last row:
    // deleting row 3 of rows 0 to 3 leaves three, and row 2 is selected. An emptied list has no
    // selection.
    const int count = static_cast<int>(m_sites->GetCount());
    if (selected < count)
        m_sites->SetSelection(selected);
    else if (count > 0)
        m_sites->SetSelection(count - 1);
    ListChanged();
}

void CVxPrefInternetAccessDlg::ListChanged()
{
    m_listChanged = true;
    EnableSelectionButtons();
    EnableParentApply();
}

void CVxPrefInternetAccessDlg::WriteValues(PrefCabinet& prefs)
{
    // Both choices are stored and announced at every Apply, changed or not.
    const ASInt32 behaviour = CheckedBehaviour();
    // Stored first, then given to the running handler, and announced last, so that whoever hears
    // the announcement finds both up to date.
    prefs.StoreInt(kBehaviour, behaviour);
    Policy().SetBehaviour(behaviour);
    prefs.Announce(kBehaviour);
    // A stored value neither button stands for is kept until the user picks one.
    if (m_ifNotInList == 0 || m_ifNotInList == CVxURLHandler::kBlockIfNotInList) {
        prefs.StoreInt(kIfNotInList, m_ifNotInList);
        Policy().SetIfNotInList(m_ifNotInList);
        prefs.Announce(kIfNotInList);
    }
    // Stored again at every later Apply of this dialog.
    if (!m_listChanged) return;
    // The handler's list is rebuilt from the rows in their order, so additions, edits and
    // deletions need no tracking of their own.
    Policy().ClearTrustedSites();
    for (unsigned i = 0; i < m_sites->GetCount(); ++i) Policy().AddTrustedSite(m_sites->GetString(i).ToStdWstring());
    // By now the two choices above are already stored. The user is told first and then the error
    // is raised; m_listChanged stays set, so another Apply tries to save the list again.
    if (!Policy().SaveTrustedSites()) {
        Alert(ProgramStringIds::kTrustedSitesNotSaved);
        vx::RaiseThroughCore(kVxErrGeneral, "CVxPrefInternetAccessDlg", __LINE__, __func__);
    }
}
