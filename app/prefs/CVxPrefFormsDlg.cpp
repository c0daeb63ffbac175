/*
 * Shows the form field settings and stores them under their preference keys. CreateControls must
 * run first, since it sets the picker and list pointers that reading and writing use. The
 * highlight check box governs both colour rows through EnableColors, which runs after the values
 * are read and again at each click on the box.
 */
#include "CVxPrefFormsDlg.h"

namespace {

using Page = CVxPrefFormsDlg;

constexpr const char* kHighlightColor = "kPrefFormsHighlightColor";
constexpr const char* kRequiredColor = "kPrefFormsRequiredFillColor";
constexpr const char* kDoubleClick = "kPrefFormsDoubleClickFormFieldOpens";

constexpr PrefPage::CheckKey kChecks[] = {
    {Page::kAutoCalculateId, "kPrefFormsAutoCalculateFieldValues", true},
    {Page::kHighlightId, "kPrefFormsHighlightFormFields", true},
};

}  // namespace

void CVxPrefFormsDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = AddGroup(column, "Forms");
    ApplyOnClick(AddCheck(group, kAutoCalculateId, "Calculate field values automatically"));
    // Has its own handler because a click must also switch the colour rows, besides enabling
    // Apply.
    AddCheck(group, kHighlightId, "Highlight form fields")->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        EnableColors();
        EnableParentApply();
    });
    m_highlightColor = AddColor(group, kHighlightColorLabelId, "Highlight colour:", kHighlightColorId);
    m_requiredColor = AddColor(group, kRequiredColorLabelId, "Required field colour:", kRequiredColorId);
    m_doubleClick = new wxChoice(group->GetStaticBox(), kDoubleClickId);
    // The position is the stored value: 0 for the dialog, 1 for the ribbon tab.
    AddItems(m_doubleClick, {"Show the field properties dialog", "Show the field's ribbon tab"});
    AddRow(group, "Form field double click:", m_doubleClick);
    ApplyOnChoice(m_doubleClick);
    SetSizer(column);
}

// The label gets an id of its own so that EnableColors can find it and grey it together with its
// picker.
CQzDlgColorPicker* CVxPrefFormsDlg::AddColor(wxStaticBoxSizer* group, int labelId, const char* label, int id)
{
    auto* picker = new CQzDlgColorPicker(group->GetStaticBox(), id);
    picker->Init(CQzDlgColorPicker::kPlain);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(group->GetStaticBox(), labelId, label), 1, wxALIGN_CENTER_VERTICAL | wxRIGHT,
             FromDIP(8));
    row->Add(picker, 0, wxALIGN_CENTER_VERTICAL);
    group->Add(row, 0, wxEXPAND | wxALL, FromDIP(4));
    picker->Bind(wxEVT_COLOURPICKER_CHANGED, [this](wxColourPickerEvent& event) {
        event.Skip();
        EnableParentApply();
    });
    return picker;
}

void CVxPrefFormsDlg::ReadValues(PrefCabinet& prefs)
{
    ReadChecks(prefs, kChecks);
    m_highlightColor->SetColorValue(prefs.GetInt(kHighlightColor, kDefaultHighlightColor));
    m_requiredColor->SetColorValue(prefs.GetInt(kRequiredColor, kDefaultRequiredColor));
    Select(m_doubleClick, prefs.GetInt(kDoubleClick, 0));
}

void CVxPrefFormsDlg::AfterRead()
{
    // Setting a check box from code sends no click event, so the colour rows are brought in line
    // here.
    EnableColors();
}

void CVxPrefFormsDlg::EnableColors()
{
    const bool highlight = Check(kHighlightId)->GetValue();
    for (int id : {kHighlightColorLabelId, kHighlightColorId, kRequiredColorLabelId, kRequiredColorId})
        FindWindow(id)->Enable(highlight);
}

// The colours are stored even while highlighting is off and their pickers are disabled, so they
// are still there when it is turned on again.
void CVxPrefFormsDlg::WriteValues(PrefCabinet& prefs)
{
    WriteChecksEvenWhenAbsent(prefs, kChecks);
    prefs.PutInt(kHighlightColor, m_highlightColor->GetColorValue(), kDefaultHighlightColor, true);
    prefs.PutInt(kRequiredColor, m_requiredColor->GetColorValue(), kDefaultRequiredColor, true);
    if (m_doubleClick->GetSelection() != wxNOT_FOUND)
        prefs.PutInt(kDoubleClick, m_doubleClick->GetSelection(), 0, true);
}
