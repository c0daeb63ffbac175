/*
 * Shows the active document's properties in a scrolling column and writes edits back field by
 * field. RefreshProperties reads the values and keeps a copy of each field's text; Commit compares
 * a field with that copy when it loses the focus or a shortcut is typed, and writes only a changed
 * text. One index ties together a field's table row, edit and copy, while the facts are found by
 * window id. Reading values and allowing edits are separate steps, so showing another document
 * takes both RefreshProperties and EnableEditing.
 */
#include "CVxAVBackStageInfoChild.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "CVxAVBackStageEdit.h"
#include "MainWindowFontHeights.h"
#include "ui/PixelHeightFont.h"
#include "properties/CVxDocPropCustomValueDlg.h"
#include "properties/CVxDocPropDlg.h"
#include "properties/CVxDocPropUtils.h"
#include "properties/DocPropDocument.h"
#include "Utilities/CQzArray.h"
#include "NativePath.h"
#include "Utilities/QzGuard.h"
#include "tables/PDModelTable.h"
#include "ui/ElidedText.h"
#include "ui/FocusInView.h"
#include "ui/LinkButton.h"
#include "ui/TextContrast.h"
#include "ui/WrappedLabel.h"

namespace {

constexpr const char* kSource = "CVxAVBackStageInfo";
constexpr ASInt32 kEditPermission = 0x8;
constexpr int kScrollStep = 10;
constexpr int kLeastFactWidth = 60;

struct Field {
    int id;
    const char* key;
    const wchar_t* label;
    const wchar_t* prompt;
};

// The order here is the order on the panel and of Tab, and each row's position is the index into
// m_edits and m_shown. Base URL has no key because it is read and written by its own functions, so
// its position must stay equal to kBaseURL.
constexpr Field kFields[] = {
    {CVxAVBackStageInfoChild::kTitleId, "Title", L"Title", L"Add a title"},
    {CVxAVBackStageInfoChild::kAuthorId, "Author", L"Author", L"Add an author"},
    {CVxAVBackStageInfoChild::kSubjectId, "Subject", L"Subject", L"Add a subject"},
    {CVxAVBackStageInfoChild::kKeywordsId, "Keywords", L"Keywords", L"Add keywords"},
    {CVxAVBackStageInfoChild::kBaseURLId, nullptr, L"Base URL", L"Add base url"},
};

wxStaticText* Heading(wxWindow* parent, const wchar_t* text)
{
    auto* heading = new wxStaticText(parent, wxID_ANY, text);
    heading->SetFont(vx::fw::PixelHeightFont::Of(heading->GetFont(), MainWindowFontHeights::kPanelHeading));
    return heading;
}

}  // namespace

CVxAVBackStageInfoChild::CVxAVBackStageInfoChild(wxWindow* parent) : wxScrolledWindow(parent, wxID_ANY)
{
    // On a small screen what the page has no room for scrolls.
    SetScrollRate(FromDIP(kScrollStep), FromDIP(kScrollStep));
    vx::fw::FocusInView::Apply(*this);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(Heading(this, L"Properties"), 0, wxBOTTOM, 6);
    auto* details = new wxFlexGridSizer(2, 4, 12);
    details->AddGrowableCol(1);
    for (size_t field = 0; field < kFieldCount; ++field) AddField(*details, field, kFields[field].label);
    column->Add(details, 0, wxEXPAND);
    auto* custom = new vx::fw::LinkButton(this, kCustomLinkId, "Custom Properties", wxEmptyString);
    column->Add(custom, 0, wxTOP | wxBOTTOM, 6);
    column->Add(Heading(this, L"General"), 0, wxTOP | wxBOTTOM, 6);
    auto* facts = new wxFlexGridSizer(2, 4, 12);
    facts->AddGrowableCol(1);
    AddFact(*facts, kFileNameId, L"File name");
    AddElidedFact(*facts, kCreatorId, L"Creator");
    AddElidedFact(*facts, kProducerId, L"Producer");
    AddFact(*facts, kCreatedId, L"Created");
    AddFact(*facts, kModifiedId, L"Modified");
    AddFact(*facts, kVersionId, L"PDF version");
    AddFact(*facts, kSizeId, L"Size");
    column->Add(facts, 0, wxEXPAND);
    auto* all = new vx::fw::LinkButton(this, kAllPropertiesLinkId, "Show All Properties", wxEmptyString);
    column->Add(all, 0, wxTOP, 6);
    SetSizer(column);
    // The id is copied into each handler because the loop variable is gone by the time of a click.
    for (vx::fw::LinkButton* link : {custom, all})
        link->SetClickHandler([this, id = link->GetId()] { OnLinkClicked(id); });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        WrapFacts();
    });
    vx::fw::TextContrast::SetBackground(*this, *wxWHITE);
    // Both calls reach the edits by index and the values and link by id, so they must come after
    // everything above has been made.
    RefreshProperties();
    EnableEditing();
}

void CVxAVBackStageInfoChild::AddField(wxSizer& grid, size_t field, const wchar_t* label)
{
    grid.Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    auto* edit = new CVxAVBackStageEdit(this, kFields[field].id);
    edit->SetPrompt(kFields[field].prompt);
    // The handlers keep the field's index rather than its edit, since Commit and MoveFocus need it
    // for the table and the stored text too.
    edit->SetKillFocusHandler([this, field] { Commit(field); });
    edit->SetTabHandler([this, field](bool forward) { MoveFocus(field, forward); });
    grid.Add(edit, 1, wxEXPAND);
    m_edits[field] = edit;
}

void CVxAVBackStageInfoChild::AddFact(wxSizer& grid, int id, const wchar_t* label)
{
    grid.Add(new wxStaticText(this, wxID_ANY, label));
    auto* value = new wxStaticText(this, id, wxEmptyString);
    // The column's width is the panel's: a value wraps in it rather than widen the panel.
    value->SetMinSize(wxSize(FromDIP(kLeastFactWidth), -1));
    grid.Add(value, 1, wxEXPAND);
    // Being listed here is what makes a value wrap: its whole text is kept beside the control,
    // empty until the first refresh.
    m_facts.push_back({value, {}});
}

CVxAVBackStageEdit* CVxAVBackStageInfoChild::GetEdit(int id) const
{
    for (CVxAVBackStageEdit* edit : m_edits)
        if (edit->GetId() == id) return edit;
    return nullptr;
}

// These values stay on one line and are left out of m_facts, so SetFact writes their label at once
// and WrapFacts passes them by.
void CVxAVBackStageInfoChild::AddElidedFact(wxSizer& grid, int id, const wchar_t* label)
{
    grid.Add(new wxStaticText(this, wxID_ANY, label));
    auto* value = new wxStaticText(this, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxST_ELLIPSIZE_MIDDLE);
    vx::fw::ElidedText::KeepNarrow(*value);
    grid.Add(value, 1, wxEXPAND);
}

// A wrapping fact is only stored here and appears at the next WrapFacts, which RefreshProperties
// calls after its last fact. The id must be that of a value already added.
void CVxAVBackStageInfoChild::SetFact(int id, const std::wstring& text)
{
    for (Fact& fact : m_facts)
        if (fact.value->GetId() == id) {
            fact.text = text;
            return;
        }
    // A file or folder name's byte that is not UTF-8 shows as the desktop shows it.
    static_cast<wxControl*>(FindWindow(id))->SetLabelText(vx::NativePath::Shown(text));
}

void CVxAVBackStageInfoChild::WrapFacts()
{
    // Where the column starts once the panel is laid out at its width.
    Layout();
    for (const Fact& fact : m_facts) {
        // A child's position moves with the scrolling, so it is turned back into its place in the
        // whole content. Scrolled 20 pixels to the right, a value seen at 100 really starts at
        // 120, and a client width of 300 leaves it 180. Where less than the least width remains,
        // the least width is used and the panel scrolls sideways.
        const int left = CalcUnscrolledPosition(fact.value->GetPosition()).x;
        vx::fw::WrappedLabel::Show(*fact.value, fact.text, std::max(GetClientSize().x - left, FromDIP(kLeastFactWidth)));
    }
    // Wrapping changes the height of the values, so the rows are placed again before the scroll
    // range is set from them.
    Layout();
    FitInside();
}

void CVxAVBackStageInfoChild::RefreshProperties()
{
    for (size_t field = 0; field < kFieldCount; ++field) {
        // The copy is what Commit later compares with, to tell the user's edit from a text that
        // was just loaded.
        m_shown[field] = field == kBaseURL ? CVxDocPropUtils::GetBaseURL()
                                           : CVxDocPropUtils::GetStringFromDict(kFields[field].key);
        m_edits[field]->ChangeValue(m_shown[field]);
    }
    SetFact(kFileNameId, CVxDocPropUtils::GetFileName());
    SetFact(kCreatorId, CVxDocPropUtils::GetStringFromDict("Creator"));
    SetFact(kProducerId, CVxDocPropUtils::GetStringFromDict("Producer"));
    SetFact(kCreatedId, CVxDocPropUtils::GetDateFromDict("CreationDate"));
    SetFact(kModifiedId, CVxDocPropUtils::GetDateFromDict("ModDate"));
    SetFact(kVersionId, CVxDocPropUtils::GetPDFVersion());
    SetFact(kSizeId, CVxDocPropUtils::GetFileSizeText());
    WrapFacts();
}

bool CVxAVBackStageInfoChild::IsEditEnabled()
{
    // Stays false when there is no document, whose permissions are then not asked for, or when the
    // guarded call ends before the assignment.
    bool enabled = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVBackStageInfoChild::IsEditEnabled", [&] {
        const PDDoc pdDoc = docprop::ActivePDDoc();
        enabled = pdDoc && (VX_ENTRY(gPDModelHFT, PDModel_DocGetPermissions)(pdDoc) & kEditPermission);
    });
    return enabled;
}

void CVxAVBackStageInfoChild::EnableEditing()
{
    const bool enabled = IsEditEnabled();
    for (CVxAVBackStageEdit* edit : m_edits) edit->Enable(enabled);
    // Custom properties follow the same permission as the fields; the link to all properties is
    // left as it is.
    FindWindow(kCustomLinkId)->Enable(enabled);
}

void CVxAVBackStageInfoChild::Commit(size_t field)
{
    const PDDoc pdDoc = docprop::ActivePDDoc();
    const std::wstring text = m_edits[field]->GetValue();
    // Leaving a field without a change must not touch the document. If the title was "A" and "B"
    // is typed, Ctrl+S writes "B" and stores it as shown, so the loss of focus that follows finds
    // both equal and returns here.
    if (!pdDoc || text == m_shown[field]) return;
    if (field == kBaseURL) CVxDocPropUtils::SetBaseURL(pdDoc, text);
    else
        QZ_LOG_AND_GO_ON(kSource, "CVxAVBackStageInfoChild::Commit",
                   [&] { CVxDocPropUtils::SetInfoText(pdDoc, kFields[field].key, text); });
    // What the document now holds, so that changing the field back writes the old text again.
    m_shown[field] = text;
}

void CVxAVBackStageInfoChild::MoveFocus(size_t field, bool forward)
{
    // Disabled fields are stepped over. The index is unsigned, so the backward test comes before
    // the subtraction: from field 0 the loop does not run at all. Forward from field 3 of five,
    // field 4 is tried, and if it is disabled the loop ends there.
    for (size_t next = field; forward ? next + 1 < kFieldCount : next > 0;) {
        next = forward ? next + 1 : next - 1;
        if (m_edits[next]->IsEnabled()) {
            m_edits[next]->GetText()->SetFocus();
            return;
        }
    }
    // Past the first or last usable field the toolkit picks the next control, starting from the
    // edit that had the focus.
    m_edits[field]->Navigate(forward ? wxNavigationKeyEvent::IsForward : wxNavigationKeyEvent::IsBackward);
}

void CVxAVBackStageInfoChild::OnLinkClicked(int id)
{
    if (id == kCustomLinkId) {
        CQzArray properties;
        CVxDocPropUtils::CollectCustomProperties(properties);
        // The dialog works on the array through a pointer, so the array must outlive it and is
        // handed to DeleteCustomProperties only once DoModal has returned. No refresh follows, as
        // the panel shows no custom properties.
        CVxDocPropCustomValueDlg dialog(&properties, nullptr);
        dialog.DoModal();
        CVxDocPropUtils::DeleteCustomProperties(properties);
    } else if (id == kAllPropertiesLinkId) {
        // The dialog can change values shown here, so they are read again after OK; any other
        // result leaves the panel as it was.
        if (CVxDocPropDlg::RunForActiveDocument(CVxDocPropDlg::kSummaryTab) == CVxDocPropDlg::IdOk)
            RefreshProperties();
    }
}
