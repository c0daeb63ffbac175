/*
 * Fills a two-column list from the caller's array and edits it through the name and value fields;
 * the document is not touched until OK. Each change of a field runs UpdateButtons, which looks the
 * typed name up in the list and decides which button can be pressed. AddItem, DeleteItem and
 * OnListClick end in TakeRow, which fills or empties the fields and refreshes the buttons. On OK,
 * TakeTypedRow first settles what is still in the fields, then WriteRows puts the differences into
 * the information dictionary and rebuilds the array.
 */
#include "CVxDocPropCustomValueDlg.h"

#include <map>

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "Cos/CQzCosObj.h"
#include "GUI/CQzDialogHeader.h"
#include "DocCustomProperty.h"
#include "DocPropDocument.h"
#include "ProgramStringIds.h"
#include "Utf8.h"
#include "Converters/CCT2PDF.h"
#include "Utilities/CQzArray.h"
#include "Utilities/QzGuard.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"
#include "ui/ImageResources.h"
#include "ui/MessageBox.h"

namespace {

constexpr const char* kSource = "CVxDocPropCustomValueDlg";
// The dialogs' 32 x 32 header pictures.
constexpr int kHeaderImages = 792;
constexpr int kHeaderIcon = 2;

// The one conversion from an entry's key to the name shown: OnInitDialog fills the list through it
// and WriteRows looks names up through it, so both compare the same text. Bytes that are not valid
// UTF-8 are replaced.
std::wstring KeyText(Atom key)
{
    return vx::Utf8::ToWide(docprop::TextOf(key), vx::Utf8Policy::Replace);
}

}  // namespace

CVxDocPropCustomValueDlg::CVxDocPropCustomValueDlg(CQzArray* properties, wxWindow* parent)
    : CQzDialog(parent, "Custom Properties", true),
      m_properties(properties),
      m_name(new wxTextCtrl(ClientArea(), kNameId)),
      m_value(new wxTextCtrl(ClientArea(), kValueId)),
      m_add(new wxButton(ClientArea(), kAddId, docprop::String(ProgramStringIds::kAddCustomField))),
      m_delete(new wxButton(ClientArea(), kDeleteId, "Delete")),
      m_list(new wxListCtrl(ClientArea(), kListId, wxDefaultPosition, wxSize(420, 200),
                            wxLC_REPORT | wxLC_SINGLE_SEL))
{
    auto* fields = new wxFlexGridSizer(3, 6, 6);
    fields->AddGrowableCol(1);
    fields->Add(new wxStaticText(ClientArea(), wxID_ANY, "Name:"), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_name, 1, wxEXPAND);
    fields->Add(m_add, 0, wxEXPAND);
    fields->Add(new wxStaticText(ClientArea(), wxID_ANY, "Value:"), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_value, 1, wxEXPAND);
    fields->Add(m_delete, 0, wxEXPAND);
    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(ClientArea(), wxID_OK));
    buttons->AddButton(new wxButton(ClientArea(), wxID_CANCEL));
    buttons->Realize();
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(fields, 0, wxEXPAND | wxALL, 10);
    column->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    column->Add(buttons, 0, wxEXPAND | wxALL, 10);
    ClientArea()->SetSizer(column);
    m_add->Disable();
    m_delete->Disable();
    m_add->SetDefault();
    m_name->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { UpdateButtons(); });
    m_value->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { UpdateButtons(); });
    m_add->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AddItem(); });
    m_delete->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteItem(); });
    m_list->Bind(wxEVT_LEFT_DOWN, &CVxDocPropCustomValueDlg::OnListClick, this);
    // Bound after the base's, so it comes first.
    Bind(wxEVT_CHAR_HOOK, &CVxDocPropCustomValueDlg::OnCharHook, this);
}

// Add is the default button: Enter in the edits or the list presses it (nothing while it is
// disabled), and the dialog stays for the next entry.
void CVxDocPropCustomValueDlg::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const wxWindow* focus = FindFocus();
    if ((key != WXK_RETURN && key != WXK_NUMPAD_ENTER) || (focus != m_name && focus != m_value && focus != m_list)) {
        event.Skip();
        return;
    }
    // No Skip here, even with Add disabled, so this Enter does not go on to the dialog's own key
    // handling.
    if (m_add->IsEnabled()) AddItem();
}

void CVxDocPropCustomValueDlg::OnInitDialog()
{
    // Half the width less 2 pixels for each column leaves 4 pixels over: a client width of 416
    // gives two columns of 206.
    const int width = m_list->GetClientSize().x / 2 - 2;
    m_list->AppendColumn(docprop::String(ProgramStringIds::kCustomFieldName), wxLIST_FORMAT_LEFT, width);
    m_list->AppendColumn(docprop::String(ProgramStringIds::kCustomFieldValue), wxLIST_FORMAT_LEFT, width);
    // A null array leaves the list empty, and WriteRows then writes nothing.
    for (int i = 0; m_properties && i < m_properties->GetSize(); ++i) {
        const auto* property = static_cast<const DocCustomProperty*>(m_properties->ElementAt(i));
        const long row = m_list->InsertItem(m_list->GetItemCount(), KeyText(property->key));
        m_list->SetItem(row, 1, property->value);
    }
    if (CQzDialogHeader::IsTurnedOn()) AttachHeader();
}

void CVxDocPropCustomValueDlg::AttachHeader()
{
    auto* header = new CQzDialogHeader;
    header->SetTitle(docprop::String(ProgramStringIds::kCustomFieldsHeaderTitle));
    header->SetDescription(docprop::String(ProgramStringIds::kCustomFieldsHeaderDescription));
    header->SetIcon(vx::fw::ImageResources::StripCell(kHeaderImages, kHeaderIcon));
    header->AttachToDialog(this);
    header->MoveDialogControls(this);
}

std::wstring CVxDocPropCustomValueDlg::Cell(int row, int column) const
{
    return m_list->GetItemText(row, column).ToStdWstring();
}

int CVxDocPropCustomValueDlg::FindItem(const std::wstring& name) const
{
    for (int row = 0; row < m_list->GetItemCount(); ++row)
        if (Cell(row, 0) == name) return row;
    return -1;
}

// With a row Dept = Sales, typing Dept and HR offers Change, Dept and Sales offers Delete, and
// Dept without a value offers neither. A new name with a value offers Add. An empty name keeps the
// label last shown.
void CVxDocPropCustomValueDlg::UpdateButtons()
{
    const std::wstring name = m_name->GetValue().ToStdWstring();
    const std::wstring value = m_value->GetValue().ToStdWstring();
    const int row = name.empty() ? -1 : FindItem(name);
    if (!name.empty())
        m_add->SetLabel(
            docprop::String(row < 0 ? ProgramStringIds::kAddCustomField : ProgramStringIds::kChangeCustomField));
    const bool filled = !name.empty() && !value.empty();
    // The row is tested first, since Cell must not be asked for row -1.
    const bool sameValue = row >= 0 && Cell(row, 1) == value;
    m_add->Enable(filled && !sameValue);
    m_delete->Enable(filled && sameValue);
}

// Runs only while Add is enabled, so name and value are both filled. A name already listed gets
// the new value in its own row; a new one goes to the end.
void CVxDocPropCustomValueDlg::AddItem()
{
    const std::wstring name = m_name->GetValue().ToStdWstring();
    int row = FindItem(name);
    if (row < 0) row = m_list->InsertItem(m_list->GetItemCount(), name);
    m_list->SetItem(row, 1, m_value->GetValue());
    TakeRow(-1);
    // The next entry begins with its name.
    m_name->SetFocus();
}

void CVxDocPropCustomValueDlg::DeleteItem()
{
    const int row = FindItem(m_name->GetValue().ToStdWstring());
    if (row >= 0) m_list->DeleteItem(row);
    TakeRow(-1);
}

void CVxDocPropCustomValueDlg::TakeRow(int row)
{
    // ChangeValue, unlike SetValue, sends no text event, so UpdateButtons runs once, below, with
    // both fields in place.
    m_name->ChangeValue(row < 0 ? wxString() : wxString(Cell(row, 0)));
    m_value->ChangeValue(row < 0 ? wxString() : wxString(Cell(row, 1)));
    UpdateButtons();
}

void CVxDocPropCustomValueDlg::OnListClick(wxMouseEvent& event)
{
    // Skip lets the list select the row too. The selection has not moved yet when the button goes
    // down, so the row is found from the pointer's position; a click beside the rows gives -1 and
    // empties the fields.
    event.Skip();
    int flags = 0;
    TakeRow(static_cast<int>(m_list->HitTest(event.GetPosition(), flags)));
}

void CVxDocPropCustomValueDlg::OnOK()
{
    // Has to come first: WriteRows reads the list alone, so a row still in the fields must be in
    // it by then.
    if (!TakeTypedRow()) return;
    // A failure while writing is logged and the dialog still closes with OK.
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropCustomValueDlg::OnOK", [this] { WriteRows(); });
    CQzDialog::OnOK();
}

// A name and value typed but not added are what the user meant to keep: OK adds them. Half a
// row cannot be added, so the user is asked before it is left behind.
bool CVxDocPropCustomValueDlg::TakeTypedRow()
{
    if (m_add->IsEnabled()) {
        AddItem();
        return true;
    }
    const bool named = !m_name->GetValue().empty();
    // Nothing typed, or a row the list already shows.
    if (named == !m_value->GetValue().empty()) return true;
    const int answer = vx::fw::MessageBox::Show(this, docprop::String(ProgramStringIds::kCustomFieldIncomplete), L"",
                                                vx::fw::MessageBox::YesNo | vx::fw::MessageBox::IconQuestion |
                                                    vx::fw::MessageBox::DefaultButton2);
    // Yes leaves the half row behind. Any other answer puts the focus in the field that is still
    // empty and keeps the dialog open.
    if (answer == vx::fw::MessageBox::IdYes) return true;
    (named ? m_value : m_name)->SetFocus();
    return false;
}

// Entries no longer listed are removed and only new or changed rows are written, so values the
// rows show unchanged (numbers, names, long texts) stay in the document as they were.
void CVxDocPropCustomValueDlg::WriteRows()
{
    const PDDoc pdDoc = docprop::ActivePDDoc();
    if (!pdDoc || !m_properties) return;
    const CosObj info = VX_ENTRY(gCOSHFT, COS_DocGetInfoDict)(docprop::CosDocOf(pdDoc));
    // Keeps the old values by shown name, because the records are deleted before the rows are
    // written. With A = 1 and B = 2 before, and the rows A = 1, B = 3 and C = 4, only B and C are
    // written.
    std::map<std::wstring, std::wstring> before;
    // Empties the array from the front and deletes each record, since the array holds only
    // pointers. The record's key and value have to be used before it goes.
    while (m_properties->GetSize() > 0) {
        auto* property = static_cast<DocCustomProperty*>(m_properties->ElementAt(0));
        before[KeyText(property->key)] = property->value;
        if (FindItem(KeyText(property->key)) < 0) VX_ENTRY(gCOSHFT, COS_DictRemove)(info, property->key);
        delete property;
        m_properties->RemoveAt(0);
    }
    for (int row = 0; row < m_list->GetItemCount(); ++row) {
        const std::string key = vx::Utf8::FromWide(Cell(row, 0), vx::Utf8Policy::Replace);
        // Unchanged rows need a new record as well, so this comes before the test that skips the
        // write.
        auto* property = new DocCustomProperty{QzAtom(key.c_str()), Cell(row, 1)};
        m_properties->Add(property);
        const auto old = before.find(Cell(row, 0));
        if (old != before.end() && old->second == property->value) continue;
        const CCT2PDF bytes(property->value.c_str());
        VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(pdDoc, key.c_str(), bytes.Get(), bytes.m_length);
    }
}
