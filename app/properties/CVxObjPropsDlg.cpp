/*
 * Runs the one modeless properties window, which Create makes on first use and gDialog points to
 * until it is destroyed. The order of calls matters: SetObject stores the annotation, SetCaption
 * looks up the tab remembered for its subtype, and AddTab selects that tab when a page with its
 * title arrives. Tabs the user picks are written to the preference cabinet, while picks by the
 * program go through WithoutUserSelection and are not. A click on the lock box reaches the pages
 * first and the annotation flags after that.
 */
#include "CVxObjPropsDlg.h"

#include <functional>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>

#include "Cos/CQzCosObj.h"
#include "DocPropDocument.h"
#include "host/HostErrors.h"
#include "ProgramStringIds.h"
#include "Utilities/CQzArray.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzOwnerIdentity.h"
#include "Registry/QzPreferenceText.h"
#include "tables/ASExtraTable.h"
#include "tables/AVNotifications.h"
#include "tables/COSTable.h"
#include "model/ModuleState.h"
#include "tables/PDModelTable.h"

namespace {

constexpr const char* kSource = "CVxObjPropsDlg";
constexpr const char* kCabinet = "kObjPropsDlg";
constexpr const char* kLastOpenedTab = "kLastOpenedTab_";
// Room the tab strip and the page's frame take around a page.
constexpr int kPageMargin = 5;

// Set by Create and cleared by Destroy or OnAppShuttingDown. Null means that no window exists, and
// FromHandle then refuses every handle.
CVxObjPropsDlg* gDialog = nullptr;

// Cuts blanks and tabs at both ends for narrow and wide strings alike; a text of nothing else
// becomes empty. The closing zero in kBlanks ends the list for the find functions, which take it
// as a C string.
template <class Text>
Text Trimmed(const Text& text)
{
    constexpr typename Text::value_type kBlanks[] = {' ', '\t', 0};
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == Text::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// One element of the document's annotation selection as that selection lays its items out.
struct SelectedAnnot {
    // ApplyLockFlags casts the selection's elements to this type, so this field must stay first.
    PDAnnot annot;
    ASInt32 pageNum;
};

Cab Cabinet()
{
    return VX_ENTRY(gZevaDoriHFT, AVAppGetPreferenceCab_Internal)(kCabinet);
}

PDAnnot AnnotOf(CosObj object)
{
    return VX_ENTRY(gPDModelHFT, PDModel_AnnotFromCosObj)(object);
}

// The selected annotations of the active document; empty unless its selection is of annotations.
const CQzArray* AnnotSelection()
{
    const AVDoc doc = docprop::ActiveDoc();
    // The selection comes as an untyped pointer, so its type has to be checked before the cast.
    // Null stands both for no document and for a selection of another kind.
    if (!doc || VX_ENTRY(gZevaDoriHFT, AVDocGetSelectionType_Internal)(doc) != QzAtom("Annotation"))
        return nullptr;
    return static_cast<const CQzArray*>(VX_ENTRY(gZevaDoriHFT, AVDocGetSelection_Internal)(doc));
}

void SetLockedBit(PDAnnot annot, bool locked)
{
    const ASInt32 flags = VX_ENTRY(gPDModelHFT, PDModel_AnnotGetFlags)(annot);
    const ASInt32 wanted = locked ? flags | CVxObjPropsDlg::kLockedFlag : flags & ~CVxObjPropsDlg::kLockedFlag;
    // Written only when the bit really changes, so an annotation already in the wanted state is
    // not touched.
    if (wanted != flags) VX_ENTRY(gPDModelHFT, PDModel_AnnotSetFlags)(annot, wanted);
}

wxWindow* OwnerWindow()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

}  // namespace

CVxObjPropsDlg::CVxObjPropsDlg()
    : CQzDialog(nullptr, wxEmptyString, true),
      m_tabs(new CQzTabCtrl(ClientArea(), kTabControlId)),
      m_pageArea(new wxPanel(ClientArea())),
      m_locked(new wxCheckBox(ClientArea(), kLockedId, "Locked"))
{
    // A null object of the Cos layer stands in until SetObject is called, so type checks on
    // m_object have something defined to look at.
    m_object = VX_ENTRY(gCOSHFT, COS_NewNull)();
    // AddTab puts the pages into this sizer, so it has to exist before the first page comes.
    m_pageArea->SetSizer(new wxBoxSizer(wxVERTICAL));
    auto* unused = new wxButton(ClientArea(), wxID_OK);
    unused->Hide();
    unused->Disable();
    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(m_locked, 1, wxALIGN_CENTER_VERTICAL);
    bottom->Add(new wxButton(ClientArea(), wxID_CANCEL, "Close"));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_tabs, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    column->Add(m_pageArea, 1, wxEXPAND | wxLEFT | wxRIGHT, 8 + kPageMargin);
    column->Add(bottom, 0, wxEXPAND | wxALL, 8);
    ClientArea()->SetSizer(column);
    m_tabs->SetSelectionHandler([this](int index) { OnUserSelectsTab(index); });
    m_locked->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnBnClickedCheckLock(); });
}

CVxObjPropsDlg* CVxObjPropsDlg::Instance()
{
    return gDialog;
}

// Returns the existing window if there is one, so the registrations below run only when a window
// is made.
CVxObjPropsDlg& CVxObjPropsDlg::Create()
{
    if (gDialog) return *gDialog;
    gDialog = new CVxObjPropsDlg;
    // The pointer is cast to wxWindow first. OnAppShuttingDown does the same, so that both calls
    // pass the same value as the handle.
    VX_ENTRY(gWINHFT, WinAppRegisterModelessDialog_Internal)(reinterpret_cast<HWND>(static_cast<wxWindow*>(gDialog)));
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(
        AVAppShuttingDown_Selector, QzGetOwnerIdentity(), reinterpret_cast<AVNotificationProc>(&OnAppShuttingDown),
        nullptr);
    return *gDialog;
}

// Turns a handle from outside into the window. A stale or foreign handle raises a bad-parameter
// error that carries the name of the entry called.
CVxObjPropsDlg& CVxObjPropsDlg::FromHandle(AVObjProps handle, const char* entry)
{
    if (!gDialog || handle != gDialog->Handle()) HostRaise(kVxErrBadParameter, kSource, __LINE__, entry);
    return *gDialog;
}

void CVxObjPropsDlg::OnAppShuttingDown(void*)
{
    if (!gDialog) return;
    QZ_LOG_AND_GO_ON(kSource, "CVxObjPropsDlg::OnAppShuttingDown", [] {
        VX_ENTRY(gZevaDoriHFT, AVAppUnregisterNotification_Internal)(
            AVAppShuttingDown_Selector, QzGetOwnerIdentity(), reinterpret_cast<AVNotificationProc>(&OnAppShuttingDown),
            nullptr);
        VX_ENTRY(gWINHFT, WinAppUnRegisterModelessDialog_Internal)(reinterpret_cast<HWND>(static_cast<wxWindow*>(gDialog)));
    });
    // The global is cleared before the window goes, so code that runs during destruction and asks
    // Instance gets null and not a window half gone.
    CVxObjPropsDlg* dialog = gDialog;
    gDialog = nullptr;
    dialog->Destroy();
}

// Stores the position relative to the owner's corner: a window at 340, 200 over an owner at 100,
// 50 is saved as 240 and 150. Without another window as owner, the screen position is saved.
bool CVxObjPropsDlg::Destroy()
{
    QZ_LOG_AND_GO_ON(kSource, "CVxObjPropsDlg::OnDestroy", [this] {
        const wxWindow* owner = OwnerWindow();
        const wxPoint origin = owner && owner != this ? owner->GetPosition() : wxPoint();
        VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(Cabinet(), "xPos", GetPosition().x - origin.x);
        VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(Cabinet(), "yPos", GetPosition().y - origin.y);
    });
    // Lets the next Create build a new window instead of returning this one.
    if (gDialog == this) gDialog = nullptr;
    return CQzDialog::Destroy();
}

void CVxObjPropsDlg::OnInitDialog()
{
    const wxWindow* owner = OwnerWindow();
    if (!owner || owner == this) {
        CentreOnScreen();
        return;
    }
    const wxRect area = owner->GetRect();
    // Centres over the owner: an owner at 100, 50 sized 1000 by 800 puts a 400 by 300 window at
    // 400, 300.
    Move(area.x + (area.width - GetSize().x) / 2, area.y + (area.height - GetSize().y) / 2);
}

// The dictionary check comes first, so the object is treated as an annotation only if it can be
// one. A core error counts as not valid.
bool CVxObjPropsDlg::IsValidAnnot() const
{
    bool valid = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxObjPropsDlg::IsValidAnnot", [&] {
        valid = docprop::TypeOf(m_object) == kQzCosDict && VX_ENTRY(gPDModelHFT, PDModel_AnnotIsValid)(AnnotOf(m_object));
    });
    return valid;
}

void CVxObjPropsDlg::SetObject(CosObj object)
{
    // Stored before anything else, because IsValidAnnot and UpdateLockBox read the member and not
    // the argument.
    m_object = object;
    bool isNull = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxObjPropsDlg::SetObject", [&] { isNull = docprop::TypeOf(object) == kQzCosNull; });
    const bool shown = isNull || IsValidAnnot();
    m_locked->Show(shown);
    m_locked->Enable(shown);
    // The box starts cleared, so if the flags cannot be read it does not keep the state of the
    // previous object.
    m_locked->SetValue(false);
    if (shown)
        QZ_LOG_AND_GO_ON(kSource, "CVxObjPropsDlg::SetObject", [&] {
            m_locked->SetValue(VX_ENTRY(gPDModelHFT, PDModel_AnnotGetFlags)(AnnotOf(object)) & kLockedFlag);
        });
    UpdateLockBox();
}

// Greys the box for a signature field that already has a value, and when the permission request
// returns anything but zero. On a core error the box keeps the state it had.
void CVxObjPropsDlg::UpdateLockBox()
{
    if (!IsValidAnnot()) {
        m_locked->Enable();
        return;
    }
    QZ_LOG_AND_GO_ON(kSource, "CVxObjPropsDlg::UpdateLockBox", [this] {
        const PDAnnot annot = AnnotOf(m_object);
        const bool signature = VX_ENTRY(gPDModelHFT, PDModel_AnnotGetSubtype)(annot) == QzAtom("Widget") &&
                               docprop::IsName(VX_ENTRY(gCOSHFT, COS_DictGet)(m_object, QzAtom("FT")), "Sig");
        const bool signedField =
            signature && docprop::TypeOf(VX_ENTRY(gCOSHFT, COS_DictGet)(m_object, QzAtom("V"))) != kQzCosNull;
        const PDDoc pdDoc = docprop::ActivePDDoc();
        const bool refused = pdDoc && VX_ENTRY(gPDModelHFT, PDModel_DocPermRequest)(pdDoc, 6, 4, nullptr) != 0;
        m_locked->Enable(!signedField && !refused);
    });
}

// Gives one key for each annotation subtype, for example kLastOpenedTab_Link. It makes core calls
// without a guard, so callers check IsValidAnnot first and call it inside their own guarded step.
std::string CVxObjPropsDlg::LastOpenedTabKey() const
{
    std::string key = kLastOpenedTab + docprop::TextOf(VX_ENTRY(gPDModelHFT, PDModel_AnnotGetSubtype)(AnnotOf(m_object)));
    return Trimmed(key);
}

void CVxObjPropsDlg::SetCaption(const std::wstring& title)
{
    // Emptied first, so an object with no stored tab does not inherit the choice made for the
    // previous one.
    m_rememberedTab.clear();
    if (IsValidAnnot())
        QZ_LOG_AND_GO_ON(kSource, "CVxObjPropsDlg::SetCaption", [this] {
            const wchar_t* remembered = CabGetWideText(Cabinet(), LastOpenedTabKey().c_str());
            if (remembered) m_rememberedTab = remembered;
        });
    SetTitle(Trimmed(vx::fw::ModuleState::FormatString(ProgramStringIds::kPropertiesCaption, title.c_str())));
}

// Takes over the page, adds its tab and returns the tab's index. A null panel fails the cast just
// as one of another class does, and raises an error.
int CVxObjPropsDlg::AddTab(wxWindow* panel, const std::wstring& title)
{
    auto* page = dynamic_cast<CQzTabPanel*>(panel);
    if (!page) HostRaise(kVxErrBadParameter, kSource, __LINE__, "CVxObjPropsDlg::AddTab");
    if (page->GetParent() != m_pageArea) page->Reparent(m_pageArea);
    // A page that already sits in a sizer is not added again.
    if (!page->GetContainingSizer()) m_pageArea->GetSizer()->Add(page, 1, wxEXPAND);
    int index = -1;
    WithoutUserSelection([&] { index = m_tabs->AddPanel(page, title); });
    m_tabs->ApplyPanels();
    m_tabs->ShowSelectedPanel();
    // The first tab is selected so that a page shows at once, and the remembered one replaces it
    // on arrival. With "Appearance" remembered, adding "General" selects General, and adding
    // "Appearance" then switches to it.
    if (index >= 0 && (title == m_rememberedTab || m_tabs->Count() == 1)) {
        QZ_LOG_AND_GO_ON(kSource, "CVxObjPropsDlg::AddTab", [] { VX_ENTRY(gZevaDoriHFT, AVAppSkipUsageActions_Internal)(1); });
        SelectTab(index);
    }
    RecalcLayout();
    return index;
}

void CVxObjPropsDlg::SelectTab(int index)
{
    // Moves the mark on the tab strip; the page itself is switched by SelectPanel below.
    WithoutUserSelection([&] { m_tabs->SetSelection(index); });
    m_tabs->SelectPanel(index);
    RecalcLayout();
}

// Tabs chosen by the program (the first one added, a page selected through the entries) are no
// choice of the user's and are not remembered.
void CVxObjPropsDlg::WithoutUserSelection(const std::function<void()>& step)
{
    // An empty handler stands in while the step runs, so a selection it causes never reaches
    // OnUserSelectsTab. The real handler is put back afterwards.
    m_tabs->SetSelectionHandler([](int) {});
    step();
    m_tabs->SetSelectionHandler([this](int index) { OnUserSelectsTab(index); });
}

void CVxObjPropsDlg::OnUserSelectsTab(int index)
{
    m_tabs->SelectPanel(index);
    CQzTabPanel* page = m_tabs->GetSelectedPanel();
    if (!page) return;
    page->SetFocus();
    // Kept in memory even when the object is no valid annotation, so pages added later are still
    // matched against it; only the stored copy needs a subtype.
    m_rememberedTab = page->GetLabel().ToStdWstring();
    if (IsValidAnnot())
        QZ_LOG_AND_GO_ON(kSource, "CVxObjPropsDlg::OnSelchangeTab",
                   [this] { CabPutWideText(Cabinet(), LastOpenedTabKey().c_str(), m_rememberedTab.c_str()); });
    RecalcLayout();
}

void CVxObjPropsDlg::RecalcLayout()
{
    // The selected page sets the least size of the page area. This must come before the layout
    // calls, which work from inside outwards, and before the window is fitted around the result.
    if (const CQzTabPanel* page = m_tabs->GetSelectedPanel()) m_pageArea->SetMinSize(page->GetBestSize());
    m_pageArea->Layout();
    ClientArea()->Layout();
    GetSizer()->SetSizeHints(this);
    Fit();
    if (IsShown()) CQzDialog::FitToWorkArea(GetRect(), false, false);
}

void CVxObjPropsDlg::OnBnClickedCheckLock()
{
    const bool locked = m_locked->GetValue();
    // Pages hear 0 for "now locked" and 1 for "now unlocked".
    m_tabs->NotifyPanels(locked ? 0 : 1);
    QZ_LOG_AND_GO_ON(kSource, "CVxObjPropsDlg::OnBnClickedCheckLock", [&] {
        // Compares the box with the object's own bit, and goes on to write only when they differ.
        const bool isLocked = VX_ENTRY(gPDModelHFT, PDModel_AnnotGetFlags)(AnnotOf(m_object)) & kLockedFlag;
        if (isLocked != locked) ApplyLockFlags(locked);
    });
}

// Each selected annotation gets only its locked bit changed; its other flags stay its own.
void CVxObjPropsDlg::ApplyLockFlags(bool locked)
{
    // With an annotation selection, the selected items are changed and m_object is not written
    // separately. Without one, m_object is the only annotation changed.
    const CQzArray* selection = AnnotSelection();
    if (!selection) {
        SetLockedBit(AnnotOf(m_object), locked);
        return;
    }
    for (int i = 0; i < selection->GetSize(); ++i)
        SetLockedBit(static_cast<const SelectedAnnot*>(selection->ElementAt(i))->annot, locked);
}
