/*
 * Edits how a document's text is laid out when converted: line breaking, line width and the
 * treatment of headers and footers. The two modes live in members, and click handlers compare with
 * them, update them and enable Apply; the buttons only display them. The width lives in its text
 * box, and CheckLineWidth and WriteValues both read it through ParseWidth. A refused width blocks
 * the switch back to paragraphs and holds up Enter until a check passes.
 */
#include "CVxPrefPlainTextDlg.h"

#include <limits>

#include <wx/stattext.h>

#include "GUI/QzHostServices.h"
#include "ProgramStringIds.h"
#include "model/ModuleState.h"

namespace {

constexpr const char* kLines = "kPrefConvertPDFToTextLines";
constexpr const char* kLength = "kPrefConvertPDFToTextLength";
constexpr const char* kHeaders = "kPrefConvertPDFToTextHeaders";
constexpr ASInt32 kDefaultLength = 100;

}  // namespace

void CVxPrefPlainTextDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* lines = AddGroup(column, "Plain text");
    wxWindow* box = lines->GetStaticBox();
    // One group: the toolkit cannot clear a lone radio button, so the pair must clear each other.
    m_paragraphs = new wxRadioButton(box, kParagraphsId, "Keep the paragraph structure during conversion",
                                     wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    lines->Add(m_paragraphs, 0, wxALL, FromDIP(4));
    m_fixedWidth = new wxRadioButton(box, kFixedWidthId, "Width of each line:");
    m_width = new wxTextCtrl(box, kWidthId);
    auto* width = new wxBoxSizer(wxHORIZONTAL);
    width->Add(m_fixedWidth, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    width->Add(m_width, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    width->Add(new wxStaticText(box, wxID_ANY, "characters"), 0, wxALIGN_CENTER_VERTICAL);
    lines->Add(width, 0, wxALL, FromDIP(4));

    wxStaticBoxSizer* headers = AddGroup(column, "Headers and footers");
    box = headers->GetStaticBox();
    headers->Add(new wxStaticText(box, wxID_ANY, "Text in headers and footers is recognised during conversion."), 0,
                 wxALL, FromDIP(4));
    m_detectHeaders = new wxRadioButton(box, kDetectHeadersId, "Detect and convert headers and footers",
                                        wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_discardHeaders = new wxRadioButton(box, kDiscardHeadersId, "Discard headers and footers");
    headers->Add(m_detectHeaders, 0, wxALL, FromDIP(4));
    headers->Add(m_discardHeaders, 0, wxALL, FromDIP(4));
    SetSizer(column);

    m_paragraphs->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnParagraphsClicked(); });
    m_fixedWidth->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnFixedWidthClicked(); });
    m_detectHeaders->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnHeadersClicked(); });
    m_discardHeaders->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnHeadersClicked(); });
    ApplyOnEdit(m_width);
}

void CVxPrefPlainTextDlg::ReadValues(PrefCabinet& prefs)
{
    // The mode is kept as read, even when it is neither 0 nor 1, so an Apply without a click on
    // these buttons writes the same number back.
    m_linesMode = prefs.GetInt(kLines, 0);
    ShowLinesMode();
    m_width->ChangeValue(wxString::Format("%d", prefs.GetInt(kLength, kDefaultLength)));
    m_headersMode = prefs.GetInt(kHeaders, 0);
    m_discardHeaders->SetValue(m_headersMode == 1);
    m_detectHeaders->SetValue(m_headersMode != 1);
}

// Sets both buttons and the width box from m_linesMode, so it also undoes a click that was not
// accepted. Only mode 1 counts as fixed width; any other value shows as paragraphs.
void CVxPrefPlainTextDlg::ShowLinesMode()
{
    m_paragraphs->SetValue(m_linesMode != 1);
    m_fixedWidth->SetValue(m_linesMode == 1);
    m_width->Enable(m_linesMode == 1);
}

// Accepts digits only: "120" builds up 1, 12, 120, and "007" gives 7, while " 80", "-5" and "1.5"
// give -1 at the first other character. An empty text and "0" leave the value at 0 and also give
// -1.
int CVxPrefPlainTextDlg::ParseWidth(const wxString& text)
{
    long long value = 0;
    for (const wxUniChar c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
        // Tested after each digit, so the value is at most 2147483647 before the next
        // multiplication by ten and a long row of digits cannot overflow the long long.
        if (value > std::numeric_limits<ASInt32>::max()) return -1;
    }
    return value > 0 ? static_cast<int>(value) : -1;
}

bool CVxPrefPlainTextDlg::CheckLineWidth()
{
    // The outcome is remembered because ReadyForOk answers from it without checking again. The
    // width is tested in paragraph mode too, since it is stored in both modes.
    m_widthRefused = ParseWidth(m_width->GetValue()) <= 0;
    if (!m_widthRefused) return true;
    QzAlertNote(vx::fw::ModuleState::String(ProgramStringIds::kWholeNumberNeeded));
    m_width->SetFocus();
    // The whole text is selected so that typing replaces the refused width.
    m_width->SelectAll();
    m_width->ShowPosition(m_width->GetLastPosition());
    return false;
}

void CVxPrefPlainTextDlg::OnParagraphsClicked()
{
    // A width that is refused keeps the fixed width shown and stored until it is mended.
    if (m_linesMode == 0 || !CheckLineWidth()) {
        ShowLinesMode();
        return;
    }
    m_linesMode = 0;
    ShowLinesMode();
    EnableParentApply();
}

void CVxPrefPlainTextDlg::OnFixedWidthClicked()
{
    // No width check is needed to switch this way: the box becomes editable here, and its text is
    // checked before Apply.
    if (m_linesMode == 1) return;
    m_linesMode = 1;
    ShowLinesMode();
    EnableParentApply();
}

void CVxPrefPlainTextDlg::OnHeadersClicked()
{
    // Both header buttons share this handler, and by now the buttons show the new state, so
    // reading one of them is enough.
    const ASInt32 mode = m_discardHeaders->GetValue() ? 1 : 0;
    if (mode == m_headersMode) return;
    m_headersMode = mode;
    EnableParentApply();
}

void CVxPrefPlainTextDlg::WriteValues(PrefCabinet& prefs)
{
    prefs.PutInt(kLines, m_linesMode, 0);
    // Written in either mode, so a width survives a spell in paragraph mode. It relies on the
    // check before Apply, as ParseWidth gives -1 for a text it refuses.
    prefs.PutInt(kLength, ParseWidth(m_width->GetValue()), kDefaultLength);
    prefs.PutInt(kHeaders, m_headersMode, 0);
}
