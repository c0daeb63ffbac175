/*
 * Runs a preference page in two passes around the virtual methods that each page supplies.
 * InitPage must come first: it builds the controls, reads the keys under Guarded, settles
 * dependent controls and only then marks the page as initialised. ValidateAndProcess later checks
 * the fields and writes the keys under the same guard; after a failed read it accepts without
 * writing. The layout helpers give controls the ids by which the reading and writing helpers find
 * them again. A check for a field that lost the focus waits in m_leftFieldCheck until a deferred
 * call or CheckLeftField takes it.
 */
#include "PrefPage.h"

#include <string>

#include <wx/statbox.h>
#include <wx/stattext.h>

#include "GUI/CQzHelpIconTooltipCtrl.h"
#include "GUI/QzHostServices.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/CoreTable.h"

// The temporary strings behind these pointers live until the delegated constructor returns, and
// that constructor copies them into members.
PrefPage::PrefPage(wxWindow* parent, const char* source, const char* panel)
    : PrefPage(parent, source,
               GuardTexts{(std::string("Error during initialization '") + panel + "' panel").c_str(),
                          (std::string("Error during validation '") + panel + "' panel").c_str()})
{
}

PrefPage::PrefPage(wxWindow* parent, const char* source, const GuardTexts& texts)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL),
      m_source(source),
      m_initializationMessage(texts.initialization),
      m_validationMessage(texts.validation)
{
}

// Reports a page destroyed while still shown; LogClosing does nothing when hiding it was already
// reported.
PrefPage::~PrefPage() { LogClosing(); }

void PrefPage::InitPage()
{
    // Called here and not in the constructor, where a virtual call would not reach the derived
    // page.
    CreateControls();
    const std::string function = std::string(m_source) + "::OnInitDialog";
    m_setUpFailed = !Guarded(m_initializationMessage, function.c_str(), [this] {
        PrefCabinet prefs(kPreferences);
        ReadValues(prefs);
    });
    AfterRead();
    // Set last, so text events raised while the controls are filled do not count as the user's
    // edits. After a failed read it stays false only for a page that returns true from
    // StopsAtFailedRead.
    m_initialised = !(m_setUpFailed && StopsAtFailedRead());
}

bool PrefPage::ValidateAndProcess()
{
    // The controls of a page that could not read its keys do not show what is stored.
    if (m_setUpFailed) return true;
    if (!CheckFields()) return false;
    const std::string function = std::string(m_source) + "::ValidateAndProcess";
    // A failure part way does not take back keys already written; the false result stops the Apply
    // walk at this page.
    return Guarded(m_validationMessage, function.c_str(), [this] {
        PrefCabinet prefs(kPreferences);
        WriteValues(prefs);
    });
}

wxStaticBoxSizer* PrefPage::AddGroup(wxSizer* column, const wxString& label)
{
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, label);
    column->Add(group, 0, wxEXPAND | wxBOTTOM, FromDIP(8));
    return group;
}

wxCheckBox* PrefPage::AddCheck(wxStaticBoxSizer* group, int id, const wxString& label)
{
    // The parent is the static box, as wxWidgets advises for controls inside one. FindWindow
    // searches nested children too, so Check still finds the box from the page.
    auto* check = new wxCheckBox(group->GetStaticBox(), id, label);
    group->Add(check, 0, wxALL, FromDIP(4));
    return check;
}

void PrefPage::AddRow(wxStaticBoxSizer* group, const wxString& label, wxWindow* control)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(control, 0, wxALIGN_CENTER_VERTICAL);
    AddRow(group, label, row);
}

void PrefPage::AddRow(wxStaticBoxSizer* group, const wxString& label, wxSizer* control)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The label takes all spare width, which lines the controls up at the right edge of the group.
    row->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY, label), 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(8));
    row->Add(control, 0, wxALIGN_CENTER_VERTICAL);
    group->Add(row, 0, wxEXPAND | wxALL, FromDIP(4));
}

wxWindow* PrefPage::MakeHelpIcon(wxWindow* parent, int id, int titleId, int textId)
{
    auto* help = new CQzHelpIconTooltipCtrl(parent, nullptr, id);
    help->SetTooltipText(vx::fw::ModuleState::String(titleId), vx::fw::ModuleState::String(textId));
    return help;
}

wxCheckBox* PrefPage::AddCheckWithHelp(wxStaticBoxSizer* group, int id, const wxString& label, int helpId,
                                       int titleId, int textId)
{
    wxWindow* box = group->GetStaticBox();
    auto* check = new wxCheckBox(box, id, label);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(check, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    row->Add(MakeHelpIcon(box, helpId, titleId, textId), 0, wxALIGN_CENTER_VERTICAL);
    group->Add(row, 0, wxALL, FromDIP(4));
    return check;
}

void PrefPage::AddRadios(wxStaticBoxSizer* group, std::span<const RadioItem> items)
{
    wxWindow* box = group->GetStaticBox();
    for (const RadioItem& item : items) {
        // wxRB_GROUP on the first button starts a new group; without it the buttons would join the
        // radio buttons made before them.
        const long style = &item == &items.front() ? wxRB_GROUP : 0;
        auto* radio = new wxRadioButton(box, item.id, item.label, wxDefaultPosition, wxDefaultSize, style);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(radio, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
        if (item.helpId) row->Add(MakeHelpIcon(box, item.helpId, item.titleId, item.textId), 0, wxALIGN_CENTER_VERTICAL);
        group->Add(row, 0, wxALL, FromDIP(4));
    }
}

// AddRadios must have run with the same items, since each button is looked up by its id.
int PrefPage::CheckedRadio(std::span<const RadioItem> items) const
{
    for (size_t i = 0; i < items.size(); ++i)
        if (static_cast<wxRadioButton*>(FindWindow(items[i].id))->GetValue()) return static_cast<int>(i);
    return -1;
}

void PrefPage::CheckRadio(std::span<const RadioItem> items, int value)
{
    // With three items, a stored 7 or -1 shows the first button, so one is checked whatever the
    // cabinet holds.
    const int shown = value >= 0 && value < static_cast<int>(items.size()) ? value : 0;
    for (size_t i = 0; i < items.size(); ++i)
        static_cast<wxRadioButton*>(FindWindow(items[i].id))->SetValue(static_cast<int>(i) == shown);
}

void PrefPage::ReadChecks(const PrefCabinet& prefs, std::span<const CheckKey> keys)
{
    for (const CheckKey& k : keys) Check(k.id)->SetValue(prefs.GetBool(k.key, k.defaultValue));
}

void PrefPage::WriteChecks(PrefCabinet& prefs, std::span<const CheckKey> keys)
{
    for (const CheckKey& k : keys) prefs.PutBool(k.key, Check(k.id)->GetValue(), k.defaultValue);
}

void PrefPage::WriteChecksEvenWhenAbsent(PrefCabinet& prefs, std::span<const CheckKey> keys)
{
    // Read with the opposite default, an absent key always differs.
    for (const CheckKey& k : keys) {
        const bool value = Check(k.id)->GetValue();
        prefs.PutBool(k.key, value, !value);
    }
}

void PrefPage::StoreChecks(PrefCabinet& prefs, std::span<const CheckKey> keys)
{
    for (const CheckKey& k : keys) prefs.StoreBool(k.key, Check(k.id)->GetValue());
}

void PrefPage::AddItems(wxItemContainer* list, std::initializer_list<const char*> items)
{
    for (const char* item : items) list->Append(item);
}

void PrefPage::Select(wxChoice* list, int index)
{
    list->SetSelection(index >= 0 && index < static_cast<int>(list->GetCount()) ? index : wxNOT_FOUND);
}

void PrefPage::PutChoice(PrefCabinet& prefs, const char* key, const wxChoice* list, ASInt32 defaultValue)
{
    // Without this test the -1 of wxNOT_FOUND would be stored as if it were an index.
    if (list->GetSelection() != wxNOT_FOUND) prefs.PutInt(key, list->GetSelection(), defaultValue);
}

void PrefPage::LogShowing()
{
    m_logsShowing = true;
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            QzLogUsageAction(GetLabel().ToStdWstring(), kQzUsageDialogShown);
        else
            LogClosing();
    });
}

void PrefPage::LogClosing()
{
    // The flag is never cleared, so a page shown twice logs two showings but one closing. A page
    // that did not call LogShowing logs neither.
    if (!m_logsShowing || m_closingLogged) return;
    m_closingLogged = true;
    QzLogUsageAction(GetLabel().ToStdWstring(), kQzUsageDialogClosed);
}

void PrefPage::EnableParentApply()
{
    if (m_enableApply) m_enableApply();
}

void PrefPage::CheckWhenLeft(wxWindow* field, std::function<bool()> check)
{
    // Losing the focus only parks the check and queues a call. Whichever comes first, that call or
    // CheckLeftField from the dialog, runs the check, and the other finds nothing to do. wxWidgets
    // drops the queued calls of a destroyed page, so the captured pointer stays valid.
    field->Bind(wxEVT_KILL_FOCUS, [this, check = std::move(check)](wxFocusEvent& event) {
        event.Skip();
        m_leftFieldCheck = check;
        CallAfter([this] {
            // A page left meanwhile has had its fields checked as its entry was left.
            if (!IsShownOnScreen()) m_leftFieldCheck = nullptr;
            CheckLeftField();
        });
    });
}

bool PrefPage::CheckLeftField()
{
    if (!m_leftFieldCheck) return true;
    // Taken out before it runs, because a check may show a message that moves the focus or lets
    // queued calls through, and the same check must not start again. The explicit null is needed
    // since a moved-from std::function may still hold something.
    const std::function<bool()> check = std::move(m_leftFieldCheck);
    m_leftFieldCheck = nullptr;
    return check();
}

void PrefPage::ApplyOnClick(wxCheckBox* control)
{
    control->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        event.Skip();
        EnableParentApply();
    });
}

void PrefPage::ApplyOnChoice(wxWindow* control)
{
    control->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
        event.Skip();
        EnableParentApply();
    });
}

void PrefPage::ApplyOnEdit(wxWindow* control)
{
    control->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        event.Skip();
        // Setting a text control's value raises wxEVT_TEXT, so filling the page would enable Apply
        // without this test. Check boxes and choices send their events only for the user's own
        // changes and need none.
        if (m_initialised) EnableParentApply();
    });
}

// Returns true only when the body finishes. The inner handler rethrows with the page's source and
// function, the outer one raises the error again under the page's message, and the last one
// swallows that, so no exception leaves the page and the caller gets false.
bool PrefPage::Guarded(const std::string& message, const char* function, const std::function<void()>& body)
{
    try {
        try {
            body();
            return true;
        } catch (...) {
            vx::RethrowGuarded(m_source, function, __LINE__);
        }
    } catch (...) {
        try {
            // The current error code is read first so that the new error keeps it and only the
            // message changes.
            const ASErrorCode code = VX_ENTRY(gCoreHFT, Core_GetCurrentErrorCode)();
            VX_ENTRY(gCoreHFT, Core_RaiseErrorWithMessage)(message.c_str(), code, 0, m_source, __LINE__);
        } catch (...) {
            // The core does not return from raising: the page goes on as described above.
        }
    }
    return false;
}
