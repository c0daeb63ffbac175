/*
 * Shows the document's descriptive fields and file facts, and writes the editable ones back. The
 * constructor builds the controls and then loads them from the active document; typing after that
 * marks the page as modified. Validate writes only when something was typed and the document's
 * permissions allow it. Custom properties are held as a collection that this page frees, and a
 * separate dialog edits them. Reads and writes are guarded, so one failure leaves the page usable
 * with some entries blank.
 */
#include "CVxDocPropTabSummaryDlg.h"

#include <unicode/dcfmtsym.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include <wx/sizer.h>
#include <wx/utils.h>

#include "CClickableStatic.h"
#include "CVxDocPropCustomValueDlg.h"
#include "CVxDocPropUtils.h"
#include "DocCustomProperty.h"
#include "Cos/CQzCosObj.h"
#include "DocPropDocument.h"
#include "NativePath.h"
#include "Utf8.h"
#include "Converters/CASCII2CT.h"
#include "Converters/CASText2CT.h"
#include "Converters/CCT2ASCII.h"
#include "Converters/CCT2PDF.h"
#include "Converters/CPDF2CT.h"
#include "Utilities/CQzDate.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzLocale.h"
#include "Utilities/QzUnit.h"
#include "model/StringFormat.h"
#include "model/ModuleState.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/ElidedText.h"

namespace {

constexpr const char* kSource = "CVxDocPropTabSummaryDlg";
// WriteFields pairs these by index with its array of edit controls, so both must keep the same
// order.
constexpr const char* kWrittenKeys[] = {"Title", "Author", "Subject", "Keywords"};

}  // namespace

CVxDocPropTabSummaryDlg::CVxDocPropTabSummaryDlg(wxWindow* parent) : CQzTabPanel(parent)
{
    // Two columns filled from left to right: every label needs exactly one more cell after it, or
    // all later rows slip sideways. The order of the calls below is the order of the rows.
    auto* grid = new wxFlexGridSizer(2, 4, 8);
    grid->AddGrowableCol(1);
    const auto addLabel = [&](const char* label) {
        grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    };
    const auto addEdit = [&](const char* label, int id, long style) {
        addLabel(label);
        auto* edit = new wxTextCtrl(this, id, wxEmptyString, wxDefaultPosition,
                                    style ? wxSize(-1, 48) : wxDefaultSize, style);
        // Once set, the flag stays set, even if the old text is typed back. The m_loading test
        // keeps changes made while the page is being filled from counting as edits.
        edit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_modified = m_modified || !m_loading; });
        grid->Add(edit, 1, wxEXPAND);
        return edit;
    };
    // Hands back the pointer it was given, so that it can wrap a control inside the sizer's Add
    // call.
    const auto elided = [](wxStaticText* text) {
        vx::fw::ElidedText::KeepNarrow(*text);
        return text;
    };
    const auto addFact = [&](const char* label, int id) {
        addLabel(label);
        grid->Add(elided(new wxStaticText(this, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                             wxST_ELLIPSIZE_MIDDLE)),
                  1, wxEXPAND);
    };
    addFact("File:", kFileNameId);
    m_title = addEdit("Title:", kTitleId, 0);
    m_author = addEdit("Author:", kAuthorId, 0);
    m_subject = addEdit("Subject:", kSubjectId, 0);
    m_keywords = addEdit("Keywords:", kKeywordsId, wxTE_MULTILINE);
    m_baseURL = addEdit("Base URL:", kBaseURLId, 0);
    addLabel("Custom:");
    auto* custom = new wxBoxSizer(wxHORIZONTAL);
    custom->Add(elided(new wxStaticText(this, kCustomId, "N/A", wxDefaultPosition, wxDefaultSize, wxST_ELLIPSIZE_END)),
                1, wxALIGN_CENTER_VERTICAL);
    m_edit = new wxButton(this, kEditId, "Edit...");
    custom->Add(m_edit, 0, wxLEFT, 6);
    grid->Add(custom, 1, wxEXPAND);
    addFact("Created:", kCreatedId);
    addFact("Modified:", kModifiedId);
    addFact("Application:", kCreatorId);
    addFact("PDF Producer:", kProducerId);
    addFact("PDF Version:", kVersionId);
    addLabel("Location:");
    m_location = new CClickableStatic(this, kLocationId, wxST_ELLIPSIZE_MIDDLE);
    grid->Add(elided(m_location), 1, wxEXPAND);
    addFact("File Size:", kSizeId);
    addFact("Page Size:", kPageSizeId);
    addFact("Number of Pages:", kPageCountId);
    addLabel("Tagged PDF:");
    addLabel("N/A");
    addLabel("Fast Web View:");
    addLabel("N/A");
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 1, wxEXPAND | wxALL, 10);
    SetSizer(column);
    m_edit->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EditCustomValues(); });
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropTabSummaryDlg::OnInitDialog", [this] { Load(); });
    // Comes after Load and outside its guard, so edits are tracked even when loading failed
    // partway.
    m_loading = false;
    // A dialog opened on this page gives it the keyboard once it shows.
    CallAfter([this] {
        // Tested when the deferred call runs, not when the page is built, so a page that is not
        // showing does not take the keyboard from the one that is.
        if (IsShown()) SetFocus();
    });
}

CVxDocPropTabSummaryDlg::~CVxDocPropTabSummaryDlg()
{
    // The collection holds pointers to property records, and this page owns them until here.
    CVxDocPropUtils::DeleteCustomProperties(m_customProperties);
}

bool CVxDocPropTabSummaryDlg::Layout()
{
    const bool done = CQzTabPanel::Layout();
    // Must follow the base layout, which gives the control its cell's size; the control is then
    // fitted to its text again. Doing it earlier would be undone.
    m_location->SizeToContent(false, false);
    return done;
}

// The id must belong to a control the constructor made, since the result of FindWindow is cast and
// used untested. SetLabelText shows an ampersand in a name such as "R&D.pdf" literally instead of
// treating it as a mnemonic.
void CVxDocPropTabSummaryDlg::SetFact(int id, const std::wstring& text)
{
    // A file or folder name's byte that is not UTF-8 shows as the desktop shows it.
    static_cast<wxControl*>(FindWindow(id))->SetLabelText(vx::NativePath::Shown(text));
}

void CVxDocPropTabSummaryDlg::SetWholeFact(int id, const std::wstring& text)
{
    SetFact(id, text);
    // What the line has no room for is read in its tip.
    FindWindow(id)->SetToolTip(vx::NativePath::Shown(text));
}

void CVxDocPropTabSummaryDlg::Load()
{
    const AVDoc doc = docprop::ActiveDoc();
    const PDDoc pdDoc = doc ? VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc) : nullptr;
    if (!pdDoc || !docprop::CosDocOf(pdDoc)) return;
    // ChangeValue, unlike SetValue, sends no text event, so filling the fields does not look like
    // typing.
    m_title->ChangeValue(CVxDocPropUtils::GetStringFromDict("Title", CVxDocPropUtils::kWholeEntry));
    m_author->ChangeValue(CVxDocPropUtils::GetStringFromDict("Author", CVxDocPropUtils::kWholeEntry));
    m_subject->ChangeValue(CVxDocPropUtils::GetStringFromDict("Subject", CVxDocPropUtils::kWholeEntry));
    m_keywords->ChangeValue(CVxDocPropUtils::GetStringFromDict("Keywords", CVxDocPropUtils::kWholeEntry));
    m_baseURL->ChangeValue(CVxDocPropUtils::GetBaseURL());
    SetWholeFact(kCreatorId, CVxDocPropUtils::GetStringFromDict("Creator", CVxDocPropUtils::kWholeEntry));
    SetWholeFact(kProducerId, CVxDocPropUtils::GetStringFromDict("Producer", CVxDocPropUtils::kWholeEntry));
    SetFact(kCreatedId, CVxDocPropUtils::GetDateFromDict("CreationDate"));
    SetFact(kModifiedId, CVxDocPropUtils::GetDateFromDict("ModDate"));
    LoadFacts(pdDoc);
    LoadCustomProperties();
    SetFact(kPageSizeId, GetPageSize(doc));
    // Despite its name, IsPermission answers true when changes are forbidden, so the edits are
    // disabled only past this line. Validate asks the same question again before writing.
    if (!IsPermission(pdDoc)) return;
    // The casts give the braced list one common element type, which the loop needs to deduce it.
    for (wxWindow* edit : {static_cast<wxWindow*>(m_title), static_cast<wxWindow*>(m_author),
                           static_cast<wxWindow*>(m_subject), static_cast<wxWindow*>(m_keywords),
                           static_cast<wxWindow*>(m_baseURL), static_cast<wxWindow*>(m_edit)})
        edit->Disable();
}

void CVxDocPropTabSummaryDlg::LoadFacts(PDDoc pdDoc)
{
    std::wstring fileName;
    m_path = CVxDocPropUtils::GetPath(pdDoc, &fileName);
    SetFact(kFileNameId, fileName);
    // The size test keeps the unsigned subtraction below from wrapping. For "/home/docs/a.pdf" the
    // sizes are 16 and 5, and 16 - 5 - 1 = 10 characters give "/home/docs"; the extra 1 drops the
    // separator.
    const bool hasName = !fileName.empty() && m_path.size() > fileName.size();
    SetFact(kLocationId, hasName ? m_path.substr(0, m_path.size() - fileName.size() - 1) : std::wstring());
    SetFact(kSizeId, CVxDocPropUtils::FileSizeTextOf(pdDoc, m_path));
    // Guarded on its own so that a failed page count does not keep the version from being filled
    // in.
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropTabSummaryDlg::GetPageCount", [&] {
        SetFact(kPageCountId, std::to_wstring(VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(pdDoc)));
    });
    SetFact(kVersionId, CVxDocPropUtils::GetPDFVersion());
}

void CVxDocPropTabSummaryDlg::LoadCustomProperties()
{
    CVxDocPropUtils::CollectCustomProperties(m_customProperties);
    SetFact(kCustomId, GetCustomSummary());
}

// Joins the entries as "Dept: Sales, Room: 12". Keys are stored as bytes and converted here, while
// values are already wide text. An empty collection gives an empty line.
std::wstring CVxDocPropTabSummaryDlg::GetCustomSummary() const
{
    std::wstring summary;
    for (int i = 0; i < m_customProperties.GetSize(); ++i) {
        const auto* property = static_cast<const DocCustomProperty*>(m_customProperties.ElementAt(i));
        if (i > 0) summary += L", ";
        summary += vx::Utf8::ToWide(docprop::TextOf(property->key), vx::Utf8Policy::Replace) + L": " + property->value;
    }
    return summary;
}

// Takes the box in points and swaps the sides for a quarter turn. A box of 612 by 792 at rotation
// 90 in inches gives 11.00 x 8.50 and the unit's label; at rotation 0 in points it gives 612 x
// 792, without decimals. A rotation outside the four cases leaves both sides 0.
std::wstring CVxDocPropTabSummaryDlg::PageSizeText(const ASDoubleRect& box, ASInt32 rotation, int unit)
{
    double width = 0;
    double height = 0;
    if (rotation == 0 || rotation == 180) {
        width = box.right - box.left;
        height = box.top - box.bottom;
    } else if (rotation == 90 || rotation == 270) {
        width = box.top - box.bottom;
        height = box.right - box.left;
    }
    // Relies on millimetre being the lowest and inch the highest unit value; a stored preference
    // outside that range gives an empty text.
    if (unit < kQzUnitMillimetre || unit > kQzUnitInch) return {};
    const wchar_t* format = unit == kQzUnitPoint ? L"%.0f x %.0f %s" : L"%.2f x %.2f %s";
    return vx::fw::StringFormat::Format(format, ConvertUnit(kQzUnitPoint, width, unit),
                                        ConvertUnit(kQzUnitPoint, height, unit), GetUnitLabel(unit).c_str());
}

std::wstring CVxDocPropTabSummaryDlg::GetPageSize(AVDoc doc)
{
    std::wstring text;
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropTabSummaryDlg::GetPageSize", [&] {
        const AVPageView view = VX_ENTRY(gZevaDoriHFT, AVDocGetPageView_Internal)(doc);
        // The size shown is that of the first page visible in the window, or of page 0 when there
        // is no view.
        const ASInt32 pageNumber = view ? VX_ENTRY(gZevaDoriHFT, AVPageViewGetFirstVisiblePageNum_Internal)(view) : 0;
        const PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(
            VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc), pageNumber);
        ASDoubleRect box{};
        ASInt32 rotation = 0;
        // The inner guard lets a failed read reach the release below; otherwise the failure would
        // leave the block with the page still acquired.
        const bool read = QZ_GUARDED(kSource, "CVxDocPropTabSummaryDlg::GetPageSize", [&] {
            VX_ENTRY(gPDModelHFT, PDModel_PageGetCropBox)(page, &box);
            rotation = VX_ENTRY(gPDModelHFT, PDModel_PageGetRotate)(page);
        });
        VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);
        if (!read) return;
        int unit = kQzUnitInch;
        // A failure here costs only the preference: unit keeps its inch default and the size is
        // still shown.
        QZ_LOG_AND_GO_ON(kSource, "CVxDocPropTabSummaryDlg::GetPageSize", [&] {
            Cab cab = VX_ENTRY(gZevaDoriHFT, AVAppGetPreferenceCab_Internal)("kPreferences");
            unit = VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(cab, "kPrefGeneralDefaultUnits", kQzUnitInch);
        });
        text = PageSizeText(box, rotation, unit);
    });
    return text;
}

// True when bit 0x8 is clear, meaning the fields must not be edited.
bool CVxDocPropTabSummaryDlg::IsPermission(PDDoc pdDoc)
{
    return docprop::PermissionBitClear(pdDoc, 0x8, kSource, "CVxDocPropTabSummaryDlg::IsPermission");
}

void CVxDocPropTabSummaryDlg::EditCustomValues()
{
    // The dialog gets the page's own collection, not a copy, so after OK the summary line is
    // simply rebuilt from it.
    CVxDocPropCustomValueDlg dialog(&m_customProperties, nullptr);
    if (dialog.DoModal() == CVxDocPropCustomValueDlg::IdOk) SetFact(kCustomId, GetCustomSummary());
}

bool CVxDocPropTabSummaryDlg::Validate()
{
    const PDDoc pdDoc = docprop::ActivePDDoc();
    if (!pdDoc) return false;
    if (IsPermission(pdDoc) || !m_modified) return true;
    // A failed write is logged and the page still validates; only a missing document makes this
    // method return false.
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropTabSummaryDlg::Validate", [&] { WriteFields(pdDoc); });
    return true;
}

// Writes all four entries even when one was edited. They go in one after another, so a failure
// partway keeps those already written and skips the rest, the base URL included.
void CVxDocPropTabSummaryDlg::WriteFields(PDDoc pdDoc)
{
    const wxTextCtrl* edits[] = {m_title, m_author, m_subject, m_keywords};
    for (size_t i = 0; i < std::size(kWrittenKeys); ++i) {
        const std::wstring value = edits[i]->GetValue().ToStdWstring();
        CVxDocPropUtils::SetInfoText(pdDoc, kWrittenKeys[i], value);
    }
    CVxDocPropUtils::SetBaseURL(pdDoc, m_baseURL->GetValue().ToStdWstring());
}
