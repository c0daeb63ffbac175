/*
 * Sets the font, font size and opacity of pop-up notes. CreateControls fills the font list from
 * the system fonts and puts defaults into every control; ReadValues then replaces a font or size
 * only when the stored text is in its list. Opacity has two controls, a slider and a number box,
 * and each one's handler updates the other. CheckFields tests the font and the opacity, and
 * WriteValues takes the texts and the number from the controls.
 */
#include "CVxPrefPopupNotesDlg.h"

#include <algorithm>
#include <set>
#include <string>

#include <wx/valtext.h>

#include "Utf8.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "tables/PDSysFontTable.h"

namespace {

constexpr const char* kSource = "CVxPrefPopupNotesDlg";
constexpr const char* kFontName = "kPrefCommentingFontName";
constexpr const char* kFontSize = "kPrefCommentingFontSize";
constexpr const char* kOpacity = "kPrefCommentingOpacity";
constexpr int kMaxOpacity = 100;
// A position in the size list, not a point size: entry 3 is "12".
constexpr int kDefaultSize = 3;

std::wstring Lower(const wxString& text)
{
    return text.Lower().ToStdWstring();
}

// Font names, each once whatever its letter case.
struct FontNames {
    std::set<std::wstring> seen;
    wxArrayString names;
};

// Called once for each system font, with the FontNames passed as client data. It returns 1 on
// every path, so a font without information or a name is merely left out.
ASBool AddSystemFont(PDSysFont font, void* client)
{
    QZ_LOG_AND_GO_ON(kSource, "CVxPrefPopupNotesDlg::FontArraySysEnumProc", [&] {
        auto& names = *static_cast<FontNames*>(client);
        PDSysFontInfo* info = VX_ENTRY(gPDSysFontHFT, PDSysFont_AcquireInfo)(font);
        if (!info) return;
        // The name is copied into a string before the information is released, because the
        // attributes belong to the acquired record.
        const wxString name = vx::Utf8::ToWide(info->attrs.name, vx::Utf8Policy::Replace);
        VX_ENTRY(gPDSysFontHFT, PDSysFont_ReleaseInfo)(info);
        if (!name.empty() && names.seen.insert(Lower(name)).second) names.names.Add(name);
    });
    return 1;
}

// The entry whose text is this one without regard to case; wxNOT_FOUND when none is.
int FindText(const wxChoice* list, const wxString& text)
{
    for (unsigned i = 0; i < list->GetCount(); ++i)
        if (list->GetString(i).IsSameAs(text, false)) return static_cast<int>(i);
    return wxNOT_FOUND;
}

}  // namespace

void CVxPrefPopupNotesDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = AddGroup(column, "Pop-up notes");
    wxWindow* box = group->GetStaticBox();
    m_fonts = new wxChoice(box, kFontId, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_SORT);
    AddRow(group, "Font:", m_fonts);
    m_sizes = new wxChoice(box, kFontSizeId);
    AddItems(m_sizes, {"6", "8", "10", "12", "14", "16", "18"});
    AddRow(group, "Font size:", m_sizes);
    m_slider = new wxSlider(box, kOpacitySliderId, kDefaultOpacity, 0, kMaxOpacity);
    m_opacity = new CQzDecimalNumberValidationCtrl(box, kOpacityId);
    m_opacity->SetInterval(0, kMaxOpacity);
    m_opacity->SetDecimals(0);
    m_opacity->SetWholeNumbersOnly(true);
    // The filter keeps out typed characters other than digits, so a minus sign or a decimal point
    // cannot be entered.
    m_opacity->SetValidator(wxTextValidator(wxFILTER_DIGITS));
    m_opacity->SetMinSize(wxSize(FromDIP(60), -1));
    auto* opacity = new wxBoxSizer(wxHORIZONTAL);
    opacity->Add(m_slider, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    opacity->Add(m_opacity, 0, wxALIGN_CENTER_VERTICAL);
    AddRow(group, "Opacity (%):", opacity);
    SetSizer(column);

    ApplyOnChoice(m_fonts);
    ApplyOnChoice(m_sizes);
    m_slider->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) {
        m_opacity->SetNumber(m_slider->GetValue());
        EnableParentApply();
    });
    // Heard on the page, after the box has read its new text.
    Bind(
        wxEVT_TEXT,
        [this](wxCommandEvent& event) {
            event.Skip();
            OnOpacityEdited();
        },
        kOpacityId);

    // The defaults must be in place before ReadValues runs, as it leaves a list alone when the
    // stored text has no entry there.
    FillFonts();
    m_sizes->SetSelection(kDefaultSize);
    ShowOpacity(kDefaultOpacity);
}

void CVxPrefPopupNotesDlg::FillFonts()
{
    FontNames names;
    QZ_LOG_AND_GO_ON(kSource, "CVxPrefPopupNotesDlg::OnInitDialog",
               [&] { VX_ENTRY(gPDSysFontHFT, PDSysFont_Enum)(&AddSystemFont, &names); });
    m_fonts->Append(names.names);
    SelectDefaultFont();
}

void CVxPrefPopupNotesDlg::SelectDefaultFont()
{
    int index = FindText(m_fonts, "Tahoma");
    if (index == wxNOT_FOUND) index = FindText(m_fonts, "Arial");
    // The list is sorted, so 0 is the first name in order. With no fonts at all the index stays
    // wxNOT_FOUND, nothing is selected, and CheckFields refuses the page.
    if (index == wxNOT_FOUND && m_fonts->GetCount() > 0) index = 0;
    m_fonts->SetSelection(index);
}

void CVxPrefPopupNotesDlg::OnOpacityEdited()
{
    // An emptied box is refused as soon as it is empty, not only when the dialog applies.
    if (!m_opacity->IsNumberValid()) {
        m_opacity->CheckText();
        return;
    }
    const double value = m_opacity->GetNumber();
    // Typing 250 turns the box into 100, and the slider gets the same limit through the clamp
    // below, so the two controls agree.
    if (value > kMaxOpacity) m_opacity->SetNumber(kMaxOpacity);
    m_slider->SetValue(static_cast<int>(std::clamp(value, 0.0, static_cast<double>(kMaxOpacity))));
    // The box also gets its text while the page is being set up; such changes move the slider but
    // must not enable Apply.
    if (IsInitialised()) EnableParentApply();
}

void CVxPrefPopupNotesDlg::ShowOpacity(int opacity)
{
    m_opacity->SetNumber(opacity);
    m_slider->SetValue(opacity);
}

void CVxPrefPopupNotesDlg::ReadValues(PrefCabinet& prefs)
{
    // Matched by text and without regard to case, because positions depend on the fonts installed.
    // A stored size of "11" has no entry, so the default "12" stays chosen.
    if (const int font = FindText(m_fonts, prefs.GetText(kFontName)); font != wxNOT_FOUND) m_fonts->SetSelection(font);
    if (const int size = FindText(m_sizes, prefs.GetText(kFontSize)); size != wxNOT_FOUND) m_sizes->SetSelection(size);
    // A stored number outside the range is pulled in before it is shown: 150 becomes 100 and -5
    // becomes 0.
    ShowOpacity(std::clamp(prefs.GetInt(kOpacity, kDefaultOpacity), 0, kMaxOpacity));
}

bool CVxPrefPopupNotesDlg::CheckFields()
{
    // Only the font list can be without a choice, since the size list has fixed entries and starts
    // with one selected. The focus goes to the list to show what is needed.
    if (m_fonts->GetSelection() == wxNOT_FOUND) {
        m_fonts->SetFocus();
        return false;
    }
    return m_opacity->ValidateText();
}

void CVxPrefPopupNotesDlg::WriteValues(PrefCabinet& prefs)
{
    // All three are written at every Apply; only a change is announced.
    prefs.RewriteText(kFontName, m_fonts->GetStringSelection().ToStdWstring());
    prefs.RewriteText(kFontSize, m_sizes->GetStringSelection().ToStdWstring());
    prefs.RewriteInt(kOpacity, static_cast<ASInt32>(m_opacity->GetNumber()), kDefaultOpacity);
}
