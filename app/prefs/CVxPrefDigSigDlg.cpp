/*
 * Lists the signature appearance profiles of the signature plug-in, previews the selected one and
 * lets the user create, edit or delete profiles. Each list item carries its plug-in handle as
 * client data; the page owns these handles and releases them when the list is emptied. Every
 * change of selection, by the user or by code, has to pass through OnCbnSelchangeAppearenceCombo,
 * which sets the buttons and redraws the preview. Plug-in functions are looked up at each use and
 * tested for null, as the plug-in may be absent. The preview is drawn into a small PDF document
 * that is kept between redraws.
 */
#include "CVxPrefDigSigDlg.h"

#include <algorithm>

#include <wx/stattext.h>

#include "ProgramStringIds.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/CQzUtils.h"
#include "Utilities/QzGuard.h"
#include "VxRaise.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/ViewerRecords.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxPrefDigSigDlg";
// The failure without the signature plug-in carries no code of its own.
constexpr ASErrorCode kNoPlugInTable = 0;
constexpr int kStopIcon = 4;
// Side length of the square preview page. The document is created with this size once and then
// reused, whatever size the preview control has.
constexpr double kPreviewPageSize = 100;
constexpr char kFieldName[] = "Text1";

wxString String(int id)
{
    return vx::fw::ModuleState::String(id);
}

Atom AtomOf(const char* text)
{
    return VX_ENTRY(gCoreHFT, Core_AtomFromString)(text);
}

}  // namespace

CVxPrefDigSigDlg::CVxPrefDigSigDlg(wxWindow* parent) : PrefPage(parent, kSource, "Security") {}

// Runs while the child controls still exist, as wxWidgets destroys them in the base class
// destructor; the handles can therefore still be read from the list.
CVxPrefDigSigDlg::~CVxPrefDigSigDlg()
{
    EmptyAppearenceCombo();
    ClosePreviewDocument();
}

void CVxPrefDigSigDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = AddGroup(column, "Signature appearance");
    wxWindow* box = group->GetStaticBox();
    // The list sorts itself, so an item's position can differ from the order of adding and must be
    // taken from what Append returns.
    m_profiles = new wxChoice(box, kProfilesId, wxDefaultPosition, FromDIP(wxSize(220, -1)), 0, nullptr, wxCB_SORT);
    AddRow(group, "Appearance profile:", m_profiles);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_new = new wxButton(box, kNewId, "New...");
    m_edit = new wxButton(box, kEditId, String(ProgramStringIds::kPreviewAppearance));
    m_delete = new wxButton(box, kDeleteId, "Delete...");
    for (wxButton* button : {m_new, m_edit, m_delete}) buttons->Add(button, 0, wxRIGHT, FromDIP(6));
    group->Add(buttons, 0, wxALL, FromDIP(4));
    group->Add(new wxStaticText(box, wxID_ANY, "Preview:"), 0, wxLEFT | wxTOP, FromDIP(4));
    m_preview = new CQzPagePreviewCtrl(box, kPreviewId, wxDefaultPosition, FromDIP(wxSize(360, 200)));
    group->Add(m_preview, 1, wxEXPAND | wxALL, FromDIP(4));
    SetSizer(column);

    m_profiles->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnCbnSelchangeAppearenceCombo(); });
    m_new->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedAppearenceNewButton(); });
    m_edit->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedAppearencePrevieweditButton(); });
    m_delete->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBnClickedAppearenceDeleteButton(); });
}

void CVxPrefDigSigDlg::ReadValues(PrefCabinet&)
{
    // The profiles come from the plug-in, not from the preference cabinet, which is left unused.
    FillAppearenceCombo();
}

void CVxPrefDigSigDlg::AfterRead()
{
    // Only the New button is settled here; the other two depend on the selected profile and are
    // set by the selection handler.
    m_new->Enable(PREF_PLUGIN_ENTRY(gDigSigHFT, DigSig_AppearanceNew) != nullptr);
    OnCbnSelchangeAppearenceCombo();
}

// Rebuilds the list from the plug-in's enumeration. Without the plug-in's table it raises an error
// before touching the list.
void CVxPrefDigSigDlg::FillAppearenceCombo()
{
    if (!gDigSigHFT.table)
        vx::RaiseThroughCore(kNoPlugInTable, kSource, __LINE__, "CVxPrefDigSigDlg::FillAppearenceCombo");
    // Releases the handles of an earlier filling before new ones are taken.
    EmptyAppearenceCombo();
    const auto begin = PREF_PLUGIN_ENTRY(gDigSigHFT, DigSig_AppearanceEnumBegin);
    const auto next = PREF_PLUGIN_ENTRY(gDigSigHFT, DigSig_AppearanceEnumNext);
    const auto end = PREF_PLUGIN_ENTRY(gDigSigHFT, DigSig_AppearanceEnumEnd);
    DigSigAppearanceEnum listing = nullptr;
    QZ_LOG_AND_GO_ON(kSource, "CVxPrefDigSigDlg::FillAppearenceCombo", [&] {
        // Enumeration starts only if all three functions exist, so a listing that was begun can
        // also be ended. A null listing makes the loop stop at once.
        listing = begin && next && end ? begin() : nullptr;
        while (DigSigAppearance appearance = listing ? next(listing) : nullptr) AddProfile(appearance);
    });
    // Kept apart from the loop's guard, so the enumeration is closed even when adding a profile
    // failed halfway.
    if (listing) QZ_LOG_AND_GO_ON(kSource, "CVxPrefDigSigDlg::FillAppearenceCombo", [&] { end(listing); });
    // AddProfile selects each item it adds, so the selection is put back to the first one.
    if (!m_profiles->IsEmpty()) m_profiles->SetSelection(0);
}

void CVxPrefDigSigDlg::EmptyAppearenceCombo()
{
    const auto release = PREF_PLUGIN_ENTRY(gDigSigHFT, DigSig_AppearanceRelease);
    for (unsigned i = 0; i < m_profiles->GetCount(); ++i) {
        // Each release has a guard of its own, so one failure does not keep the remaining handles
        // from being released.
        if (release)
            QZ_LOG_AND_GO_ON(kSource, "CVxPrefDigSigDlg::EmptyAppearenceCombo",
                       [&] { release(m_profiles->GetClientData(i)); });
        m_profiles->SetClientData(i, nullptr);
    }
    m_profiles->Clear();
}

DigSigAppearance CVxPrefDigSigDlg::Selected() const
{
    const int s = m_profiles->GetSelection();
    // Null stands for no selection, and the callers treat it as nothing to act on.
    return s == wxNOT_FOUND ? nullptr : m_profiles->GetClientData(static_cast<unsigned>(s));
}

// Appends a profile under its plug-in name and selects it. False means that there was no name and
// the list did not take the handle, which the New and Edit handlers then release themselves.
bool CVxPrefDigSigDlg::AddProfile(DigSigAppearance appearance)
{
    const auto getName = PREF_PLUGIN_ENTRY(gDigSigHFT, DigSig_AppearanceGetName);
    const wchar_t* name = getName ? getName(appearance) : nullptr;
    if (!name) return false;
    // Selecting from code sends no choice event, so callers run the selection handler themselves
    // afterwards.
    m_profiles->SetSelection(m_profiles->Append(name, appearance));
    return true;
}

void CVxPrefDigSigDlg::OnCbnSelchangeAppearenceCombo()
{
    const DigSigAppearance appearance = Selected();
    // Stays false if the query is missing or fails; the profile is then offered for preview only
    // and Delete is off.
    bool editable = false;
    if (const auto isUser = PREF_PLUGIN_ENTRY(gDigSigHFT, DigSig_AppearanceIsUserDefined); appearance && isUser)
        QZ_LOG_AND_GO_ON(kSource, "CVxPrefDigSigDlg::OnCbnSelchangeAppearenceCombo",
                   [&] { editable = isUser(appearance) != 0; });
    m_edit->SetLabel(String(editable ? ProgramStringIds::kEditAppearance : ProgramStringIds::kPreviewAppearance));
    m_edit->Enable(appearance != nullptr && PREF_PLUGIN_ENTRY(gDigSigHFT, DigSig_AppearanceEditDialog));
    m_delete->Enable(editable);
    UpdateAppearancePreview(appearance);
    // AfterRead also comes through here, so Apply is enabled only once the page counts as
    // initialised.
    if (IsInitialised()) EnableParentApply();
}

void CVxPrefDigSigDlg::UpdateAppearancePreview(DigSigAppearance appearance)
{
    if (appearance)
        DrawPreviewPage(appearance);
    else
        ClosePreviewDocument();
    // Set after drawing, because the document may have just been created or closed and the control
    // must not keep an old pointer.
    m_preview->document = m_previewDoc;
    m_preview->Refresh(true);
}

// Draws the profile by way of a temporary form field: a widget annotation is put on the page, the
// plug-ins build its appearance, and that appearance becomes the page's content once the widget is
// removed.
void CVxPrefDigSigDlg::DrawPreviewPage(DigSigAppearance appearance)
{
    const wxSize size = m_preview->GetClientSize();
    // Declared outside the guarded step so that the page can be released below even when drawing
    // stops midway.
    PDPage page = nullptr;
    const auto draw = [&] {
        if (!m_previewDoc) {
            m_previewDoc = VX_ENTRY(gPDModelHFT, PDModel_DocCreate)();
            const ASDoubleRect box{0, kPreviewPageSize, kPreviewPageSize, 0};
            page = VX_ENTRY(gPDModelHFT, PDModel_DocCreatePage)(m_previewDoc, -1, &box);
        } else {
            page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(m_previewDoc, 0);
        }
        // The widget is as large as the preview control: a client area of 360 by 200 gives left 0,
        // top 200, right 360 and bottom 0.
        const ASDoubleRect rect{0, static_cast<double>(size.GetHeight()), static_cast<double>(size.GetWidth()), 0};
        const PDAnnot widget = VX_ENTRY(gPDModelHFT, PDModel_PageCreateAnnot)(page, AtomOf("Widget"), &rect);
        const CosObj dict = VX_ENTRY(gPDModelHFT, PDModel_AnnotGetCosObj)(widget);
        const CosDoc cosDoc = VX_ENTRY(gCOSHFT, COS_ObjGetDoc)(dict);
        // Gives the temporary field a name. The length leaves out the terminating zero: sizeof is
        // 6 for "Text1", so 5 bytes are passed.
        VX_ENTRY(gCOSHFT, COS_DictPut)(dict, AtomOf("T"),
                                       VX_ENTRY(gCOSHFT, COS_NewString)(cosDoc, 0, kFieldName, sizeof kFieldName - 1));
        VX_ENTRY(gPDModelHFT, PDModel_PageAddAnnot)(page, -1, widget);
        // Remains a null object if either plug-in function is missing or reports no preview
        // information, and is then what the page receives.
        CosObj form = VX_ENTRY(gCOSHFT, COS_NewNull)();
        const auto previewInfo = PREF_PLUGIN_ENTRY(gDigSigHFT, DigSig_AppearanceGetPreviewInfo);
        // The forms plug-in may be missing while the signature plug-in is there.
        const auto fromInfo = PREF_PLUGIN_ENTRY(gAcroFormHFT, AcroForm_WidgetAppearanceFromInfo);
        ASInt32 info = 0;
        if (previewInfo && fromInfo && previewInfo(appearance, &info, 0, 0, 0)) form = fromInfo(widget, &info);
        // Index 0 is the widget just added, as the page belongs to this preview and each completed
        // drawing takes its widget off again.
        VX_ENTRY(gPDModelHFT, PDModel_PageRemoveAnnot)(page, 0);
        CQzUtils::PDPagePutSimpleForm(page, form, AtomOf("Frm"));
    };
    QZ_LOG_AND_GO_ON(kSource, "CVxPrefDigSigDlg::UpdateAppearancePreview", draw);
    if (page) QZ_LOG_AND_GO_ON(kSource, "CVxPrefDigSigDlg::UpdateAppearancePreview", [&] {
        VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);
    });
}

void CVxPrefDigSigDlg::ClosePreviewDocument()
{
    if (!m_previewDoc) return;
    // The control lets go of the document before it is closed, so a later repaint cannot use it.
    // The control itself is null if CreateControls never ran.
    if (m_preview) m_preview->document = nullptr;
    QZ_LOG_AND_GO_ON(kSource, "CVxPrefDigSigDlg::ClosePreviewDocument",
               [&] { VX_ENTRY(gPDModelHFT, PDModel_DocClose)(m_previewDoc); });
    m_previewDoc = nullptr;
}

void CVxPrefDigSigDlg::OnBnClickedAppearenceNewButton()
{
    const auto create = PREF_PLUGIN_ENTRY(gDigSigHFT, DigSig_AppearanceNew);
    const auto edit = PREF_PLUGIN_ENTRY(gDigSigHFT, DigSig_AppearanceEditDialog);
    const auto remove = PREF_PLUGIN_ENTRY(gDigSigHFT, DigSig_AppearanceDelete);
    const auto release = PREF_PLUGIN_ENTRY(gDigSigHFT, DigSig_AppearanceRelease);
    // All four are required up front: a profile created but then not accepted could not be undone
    // without remove and release.
    if (!create || !edit || !remove || !release) return;
    QZ_LOG_AND_GO_ON(kSource, "CVxPrefDigSigDlg::OnBnClickedAppearenceNewButton", [&] {
        const DigSigAppearance appearance = create();
        if (!appearance) return;
        // A result of 1 is taken as acceptance. On success the list owns the handle; if the dialog
        // is not accepted or the profile has no name, the new profile is deleted from the plug-in
        // and its handle released.
        if (edit(appearance, 0, L"", L"") == 1 && AddProfile(appearance)) {
            OnCbnSelchangeAppearenceCombo();
            return;
        }
        remove(appearance);
        release(appearance);
    });
}

// Serves both labels of the button: the same dialog opens whether the profile is the user's own or
// can only be previewed.
void CVxPrefDigSigDlg::OnBnClickedAppearencePrevieweditButton()
{
    const DigSigAppearance appearance = Selected();
    const auto edit = PREF_PLUGIN_ENTRY(gDigSigHFT, DigSig_AppearanceEditDialog);
    if (!appearance || !edit) return;
    QZ_LOG_AND_GO_ON(kSource, "CVxPrefDigSigDlg::OnBnClickedAppearencePrevieweditButton", [&] {
        if (edit(appearance, 0, L"", L"") != 1) return;
        // The name may have changed, so the item is taken out and added again, which shows the new
        // name at its sorted place. The handle is detached from the old item first and moves to
        // the new one without being released.
        const int s = m_profiles->GetSelection();
        m_profiles->SetClientData(static_cast<unsigned>(s), nullptr);
        m_profiles->Delete(static_cast<unsigned>(s));
        // A profile left without a name is released rather than kept unseen.
        if (!AddProfile(appearance))
            if (const auto release = PREF_PLUGIN_ENTRY(gDigSigHFT, DigSig_AppearanceRelease)) release(appearance);
        OnCbnSelchangeAppearenceCombo();
    });
}

void CVxPrefDigSigDlg::OnBnClickedAppearenceDeleteButton()
{
    const DigSigAppearance appearance = Selected();
    const auto remove = PREF_PLUGIN_ENTRY(gDigSigHFT, DigSig_AppearanceDelete);
    const auto release = PREF_PLUGIN_ENTRY(gDigSigHFT, DigSig_AppearanceRelease);
    // The button's enabled state doubles as the test that the profile is user-defined, since the
    // selection handler enables it for those only.
    if (!appearance || !remove || !release || !m_delete->IsEnabled()) return;
    QZ_LOG_AND_GO_ON(kSource, "CVxPrefDigSigDlg::OnBnClickedAppearenceDeleteButton", [&] {
        const int s = m_profiles->GetSelection();
        if (!ConfirmDelete(m_profiles->GetString(static_cast<unsigned>(s)))) return;
        // The order matters: remove still needs the handle that release gives up.
        remove(appearance);
        release(appearance);
        m_profiles->SetClientData(static_cast<unsigned>(s), nullptr);
        m_profiles->Delete(static_cast<unsigned>(s));
        const int count = static_cast<int>(m_profiles->GetCount());
        // Keeps the selection at the same place, or on the new last item if the last was deleted.
        // With three profiles and s = 2, two remain and min(2, 1) selects item 1; with none left
        // the selection is cleared.
        m_profiles->SetSelection(count == 0 ? wxNOT_FOUND : std::min(s, count - 1));
        OnCbnSelchangeAppearenceCombo();
    });
}

bool CVxPrefDigSigDlg::ConfirmDelete(const wxString& name)
{
    // The three converted texts are named locals because params only takes what Get() returns;
    // they must outlive the alert call.
    const CCT2ASText message(wxString::Format(String(ProgramStringIds::kDeleteAppearanceQuestion), name).wc_str());
    const CCT2ASText deleteText(String(ProgramStringIds::kDeleteAppearance).wc_str());
    const CCT2ASText cancelText(String(ProgramStringIds::kKeepAppearance).wc_str());
    AVAlertParams params;
    params.iconType = kStopIcon;
    params.message = message.Get();
    params.beep = 1;
    params.button1Present = 1;
    params.button1Text = deleteText.Get();
    params.button2Present = 1;
    params.button2Text = cancelText.Get();
    // Button 1 carries the delete text, so only that answer counts as consent; any other result
    // keeps the profile.
    return VX_ENTRY(gZevaDoriHFT, AVAlertWithParams_Internal)(&params) == 1;
}
