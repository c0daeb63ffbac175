/*
 * Plugs image selections into the viewer: it highlights the selected image, clears the selection
 * when the page content or optional-content state behind it changes, and copies the image to the
 * clipboard. The selection data is a core image selection that this server owns from
 * GettingSelection until LosingSelection destroys it. Between those two calls a paint callback and
 * a page-content notification are registered, and both must be withdrawn with the arguments they
 * were registered with. Copying goes through a temporary TIFF file that is loaded back as a
 * bitmap.
 */
#include "CVxAVDocSelectionServerImage.h"

#include <stdlib.h>
#include <unistd.h>

#include <string>

#include <wx/bitmap.h>

#include "CVxAVDoc.h"
#include "CVxAVDocSelectionServerText.h"
#include "CVxAVPageView.h"
#include "Files/CQzFilePath.h"
#include "Files/QzTempFolder.h"
#include "Pdf/CQzXImage.h"
#include "PageTextHighlight.h"
#include "host/ProgramModuleScope.h"
#include "ProgramStringIds.h"
#include "NativePath.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzOwnerIdentity.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/AVExtraTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/ClipboardAccess.h"

namespace {

constexpr const char* kSource = "CVxAVDocSelectionServerImage";

AVSelectionServerRecord s_record;
Atom s_type = kNoAtom;

// Casts a callback with its own parameter list to the general notification type. Registering and
// unregistering both go through it, so they present the same pointer.
AVNotificationProc Proc(auto proc)
{
    return reinterpret_cast<AVNotificationProc>(proc);
}

// A new empty file of our own in the private temporary folder; empty when none could be made.
std::string NewTiffPath()
{
    std::string folder;
    if (!QzPrivateTempFolder(folder)) return {};
    // mkstemps replaces the six X characters in place and creates the file, so the name is already
    // taken when it is returned. The 4 is the length of the ".tif" suffix it must leave alone.
    std::string path = folder + "image-XXXXXX.tif";
    const int fd = mkstemps(path.data(), 4);
    if (fd < 0) return {};
    // Only the name is needed from here on; the image writer opens the file by its path.
    close(fd);
    return path;
}

void AlertCannotCopy()
{
    CCT2ASText message(vx::fw::ModuleState::String(ProgramStringIds::kImageNotCopied).c_str());
    VX_ENTRY(gZevaDoriHFT, AVAlertNoteW_Internal)(message.Get());
}

// The image's page is the working page for the moment.
void InvalidateOnItsPage(CVxAVPageView& view, PDImageSelection image)
{
    // SetPageNum hands back the page that was current, which is restored afterwards. A negative
    // value means there was none to restore.
    const ASInt32 previous = view.SetPageNum(VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionGetPageNumber)(image));
    PageTextHighlight::InvalidateImage(view, image);
    if (previous >= 0) view.SetPageNum(previous);
}

}  // namespace

void CVxAVDocSelectionServerImage::Register()
{
    s_type = VX_ENTRY(gCoreHFT, Core_AtomFromString)("Image");
    s_record = AVSelectionServerRecord{};
    s_record.GetType = &GetType;
    s_record.GettingSelection = &GettingSelection;
    s_record.LosingSelection = &LosingSelection;
    // Shared with the Text server, so both kinds of selection obey the same copy permission. It
    // only tests the data pointer for null, which is why it can take an image selection.
    s_record.CanCopy = &CVxAVDocSelectionServerText::CanCopy;
    s_record.Copy = &Copy;
    s_record.ShowSelection = &DoNothing;
    // Registered once for all documents and without client data; the handler finds its document
    // from the context it is given.
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(kPDOCContextDidChange, QzGetOwnerIdentity(),
                                                              Proc(&OnOCContextDidChange), nullptr);
    VX_ENTRY(gZevaDoriHFT, AVDocRegisterSelectionServer_Internal)(&s_record);
}

Atom CVxAVDocSelectionServerImage::Type()
{
    return s_type;
}

Atom CVxAVDocSelectionServerImage::GetType()
{
    return s_type;
}

ASBool CVxAVDocSelectionServerImage::DoNothing(AVDoc, void*)
{
    return 0;
}

void CVxAVDocSelectionServerImage::GettingSelection(AVDoc doc, void* data, ASBool highlight)
{
    if (!data) return;
    QZ_LOG_AND_GO_ON(kSource, "AVSelectionServerImage_GettingSelection", [&] {
        VX_ENTRY(gZevaDoriHFT, CVxAVApp_RegisterForPageViewDrawing)(&UpdateViewProc, doc);
        // The selection itself is the client data, so the handler knows which image it watches.
        // The registration must not outlive the selection.
        VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(kPDPageContentsDidChange, QzGetOwnerIdentity(),
                                                                  Proc(&OnContentsDidChange), data);
        CVxAVPageView* view = CVxAVDoc::FromHandle(doc)->GetPageView();
        if (highlight && view) PageTextHighlight::HighlightImage(*view, static_cast<PDImageSelection>(data));
    });
}

void CVxAVDocSelectionServerImage::LosingSelection(AVDoc doc, void* data, ASBool highlight)
{
    if (!data) return;
    QZ_LOG_AND_GO_ON(kSource, "AVSelectionServerImage_LosingSelection", [&] {
        VX_ENTRY(gZevaDoriHFT, AVAppUnregisterForPageViewDrawingEx_Internal)(&UpdateViewProc, doc);
        VX_ENTRY(gZevaDoriHFT, AVAppUnregisterNotification_Internal)(kPDPageContentsDidChange, QzGetOwnerIdentity(),
                                                                    Proc(&OnContentsDidChange), data);
        CVxAVPageView* view = CVxAVDoc::FromHandle(doc)->GetPageView();
        // Needs the image's page and position, so it has to come before the selection is destroyed
        // below.
        if (highlight && view) InvalidateOnItsPage(*view, static_cast<PDImageSelection>(data));
    });
    // A block of its own, so the selection is destroyed even when the clean-up above fails.
    QZ_LOG_AND_GO_ON(kSource, "AVSelectionServerImage_LosingSelection",
               [&] { VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionDestroy)(static_cast<PDImageSelection>(data)); });
}

ASBool CVxAVDocSelectionServerImage::Copy(AVDoc, void* data)
{
    // Its alert speaks the program's words whoever asked for the copy.
    ProgramModuleScope scope;
    bool copied = false;
    QZ_LOG_AND_GO_ON(kSource, "CopyImageSelectToClipboard",
               [&] { copied = data && CopyImageSelectToClipboard(static_cast<PDImageSelection>(data)); });
    return copied ? 1 : 0;
}

// Turns the image into a file, the file into an image in memory, and that into a clipboard bitmap.
// A missing image, no temporary file or a failed save ends in the alert.
bool CVxAVDocSelectionServerImage::CopyImageSelectToClipboard(PDImageSelection selection)
{
    const PDEImage image = VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionGetImage)(selection);
    const std::string path = NewTiffPath();
    const std::wstring widePath = vx::NativePath::FromBytes(path);
    bool copied = false;
    if (image && !path.empty() && CQzXImage::SavePDEImageAsFile(image, CQzFilePath(widePath.c_str()), 0, true, 0)) {
        const std::unique_ptr<CQzImage> loaded = CreateCxImageFromFile(CQzFilePath(widePath.c_str()));
        if (loaded && loaded->GetImage().IsOk())
            copied = vx::fw::ClipboardAccess::Put({std::nullopt, std::nullopt, wxBitmap(loaded->GetImage())});
    } else {
        AlertCannotCopy();
    }
    // By now the pixels have been read into memory, so the file can go whether or not the copy
    // worked. An empty path means no file was made.
    if (!path.empty()) unlink(path.c_str());
    return copied;
}

void CVxAVDocSelectionServerImage::UpdateViewProc(AVPageView pageView, AVDevRect*, void* clientData)
{
    QZ_LOG_AND_GO_ON(kSource, "ImageSelect_UpdateViewProc", [&] {
        CVxAVPageView* view = CVxAVPageView::FromHandle(pageView);
        auto* doc = CVxAVDoc::FromHandle(static_cast<AVDoc>(clientData));
        // Leaves out views of other documents and documents whose current selection is of another
        // type; the cast below depends on the type test.
        if (!view || !doc || view->GetAVDoc() != doc || doc->GetSelectionType() != s_type) return;
        auto* selection = static_cast<PDImageSelection>(doc->GetSelection());
        // Only the page that holds the image is highlighted, however many pages the view paints.
        if (selection && VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionGetPageNumber)(selection) == view->GetPageNum())
            PageTextHighlight::HighlightImage(*view, selection);
    });
}

void CVxAVDocSelectionServerImage::OnContentsDidChange(PDPage page, void* clientData)
{
    QZ_LOG_AND_GO_ON(kSource, "AVSelectionServerImage_ContentsDidChange", [&] {
        auto* selection = static_cast<PDImageSelection>(clientData);
        // Changes to other pages leave the selection alone.
        if (VX_ENTRY(gPDModelHFT, PDModel_PageGetNumber)(page) !=
            VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionGetPageNumber)(selection))
            return;
        const AVDoc doc = VX_ENTRY(gZevaDoriHFT, AVDocFromPDDoc_Internal)(VX_ENTRY(gPDModelHFT, PDModel_PageGetDoc)(page));
        // Compared by pointer, so only the selection this registration belongs to is cleared, not
        // a later one in the same document.
        if (doc && CVxAVDoc::FromHandle(doc)->GetSelection() == selection) CVxAVDoc::FromHandle(doc)->ClearSelection(1);
    });
}

void CVxAVDocSelectionServerImage::OnOCContextDidChange(PDOCContext context, ASInt32, void*)
{
    QZ_LOG_AND_GO_ON(kSource, "AVSelectionServerImage_PDOCContextDidChange", [&] {
        const PDDoc pdDoc = VX_ENTRY(gPDModelHFT, PDModel_OCContextGetDoc)(context);
        // A document can have further optional-content contexts; only a change to the one it
        // reports as its own counts.
        if (!pdDoc || VX_ENTRY(gPDModelHFT, PDModel_DocGetOCContext)(pdDoc) != context) return;
        const AVDoc doc = VX_ENTRY(gZevaDoriHFT, AVDocFromPDDoc_Internal)(pdDoc);
        if (doc && CVxAVDoc::FromHandle(doc)->GetSelectionType() == s_type) CVxAVDoc::FromHandle(doc)->ClearSelection(1);
    });
}
