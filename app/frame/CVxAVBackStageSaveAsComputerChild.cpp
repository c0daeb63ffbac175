/*
 * Offers a format choice, a list of folders and Browse; the list and the button both end in
 * StartSave, which posts one of two save commands to the main window. From construction to
 * destruction the page listens for opened documents, to put the choice back to Standard PDF when
 * the active document has XFA forms. The same test is made again when a save starts, because the
 * active document may have changed since.
 */
#include "CVxAVBackStageSaveAsComputerChild.h"

#include <wx/button.h>
#include <wx/bmpcbox.h>

#include "CVxAVBackstageCommands.h"
#include "document/CVxAVDoc.h"
#include "CVxAVRibbonImages.h"
#include "MyCBCGPSaveAsListBox.h"
#include "host/PlugInTableCells.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzOwnerIdentity.h"
#include "VxTableCells.h"
#include "model/StandardIds.h"
#include "tables/AVNotifications.h"
#include "tables/PlugInTableEntries.h"
#include "tables/ZevaDoriEntries.h"
#include "ProgramCommandIds.h"

namespace {

constexpr const char* kSource = "CVxAVBackStageSaveAsComputerChild";
constexpr int kFormatPictures = 788;

// The document shape: the document, then the client data.
AVNotificationProc DidOpenProc(void (*proc)(AVDoc, void*))
{
    return reinterpret_cast<AVNotificationProc>(proc);
}

}  // namespace

CVxAVBackStageSaveAsComputerChild::CVxAVBackStageSaveAsComputerChild(wxWindow* parent)
    : CVxAVBackstageChild(parent, L"Computer", kComputerPicture),
      m_format(new wxBitmapComboBox(this, kFormatId, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                    wxCB_READONLY)),
      m_list(new MyCBCGPSaveAsListBox(this, kListId, [this] { StartSave(); }))
{
    // Both formats whatever document is open when the page is made: an XFA document falls back to
    // Standard PDF as it opens and as its save starts.
    m_format->Append(L"Standard PDF", CVxAVRibbonImages::Picture(kFormatPictures, CVxAVRibbonImages::kLarge, kStandardPdf));
    // The items are appended in the order of the Format enumerators, since StartSave compares the
    // selected index with them: 0 is Standard PDF and 1 is Flattened PDF.
    m_format->Append(L"Flattened PDF", CVxAVRibbonImages::Picture(kFormatPictures, CVxAVRibbonImages::kLarge, kFlattenedPdf));
    m_format->SetSelection(kStandardPdf);
    // As wide as the column, and narrower with it: a choice wider than the page would stick out.
    m_format->SetMinSize(wxSize(FromDIP(120), -1));
    Column().Add(m_format, 0, wxEXPAND | wxBOTTOM, 10);
    AddSubtitle(L"Recent Folders");
    Column().Add(m_list, 1, wxEXPAND);
    wxButton& browse = AddBrowseButton(kBrowseId);
    browse.Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { StartSave(); });
    // Grey, as Save As is, once the last document has closed under the open page.
    browse.Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(CanSave()); });
    // Registered after the combo box is made, because the callback uses it.
    QZ_LOG_AND_GO_ON(kSource, "CVxAVBackStageSaveAsComputerChild::OnInitDialog", [this] {
        VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(AVDocDidOpen_Selector, QzGetOwnerIdentity(),
                                                                  DidOpenProc(&OnDocDidOpen), this);
    });
}

CVxAVBackStageSaveAsComputerChild::~CVxAVBackStageSaveAsComputerChild()
{
    QZ_LOG_AND_GO_ON(kSource, "CVxAVBackStageSaveAsComputerChild::~CVxAVBackStageSaveAsComputerChild", [this] {
        // Selector, owner, procedure and client data repeat those of the registration, as they
        // identify the entry to remove. An entry left behind would be called with a pointer to a
        // destroyed page.
        VX_ENTRY(gZevaDoriHFT, AVAppUnregisterNotification_Internal)(AVDocDidOpen_Selector, QzGetOwnerIdentity(),
                                                                    DidOpenProc(&OnDocDidOpen), this);
    });
}

// The answer stays false without an active document, without its PDDoc or without the AcroForm
// table, so such cases count as having no XFA forms.
bool CVxAVBackStageSaveAsComputerChild::CheckIfItsXFA()
{
    bool xfa = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVBackStageSaveAsComputerChild::CheckIfItsXFA", [&xfa] {
        const AVDoc doc = VX_ENTRY(gZevaDoriHFT, AVAppGetActiveDoc_Internal)();
        const PDDoc pdDoc = doc ? VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc) : nullptr;
        xfa = pdDoc && gAcroFormHFT.table && VX_ENTRY(gAcroFormHFT, AcroForm_DocHasXFA)(pdDoc);
    });
    return xfa;
}

void CVxAVBackStageSaveAsComputerChild::OnDocDidOpen(AVDoc, void* child)
{
    // The client data is the page passed at registration, which is how a static procedure reaches
    // the combo box.
    if (CheckIfItsXFA()) static_cast<CVxAVBackStageSaveAsComputerChild*>(child)->m_format->SetSelection(kStandardPdf);
}

bool CVxAVBackStageSaveAsComputerChild::CanSave()
{
    return CVxAVBackstageCommands::IsMainCommandEnabled(vx::fw::StandardIds::FileSaveAs);
}

void CVxAVBackStageSaveAsComputerChild::StartSave()
{
    // The list calls this as well, and the update handler greys only the Browse button.
    if (!CanSave()) return;
    // With index 1 selected and no XFA forms, the flattened save is posted. With index 1 and XFA
    // forms, the selection goes back to 0 and the ordinary Save As is posted.
    if (m_format->GetSelection() == kFlattenedPdf && !CheckIfItsXFA()) {
        CVxAVBackstageCommands::PostMainCommand(ProgramCommandIds::kSaveAsFlattened);
        return;
    }
    m_format->SetSelection(kStandardPdf);
    CVxAVBackstageCommands::PostMainCommand(vx::fw::StandardIds::FileSaveAs);
}
