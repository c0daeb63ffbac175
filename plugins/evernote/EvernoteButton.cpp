/*
 * Puts a button into the File column of the host's ribbon and takes the plug-in's procedures off
 * it again at unload. Adding runs in two guarded steps: the first loads the pictures, makes and
 * inserts the button and fills in its texts, picture and callbacks, the second destroys the
 * picture list. Detaching finds the button again by the element name it was inserted under, so no
 * handle is kept between the two calls.
 */
#include "EvernoteButton.h"

#include "EvernoteStringIds.h"
#include "EvernoteStrings.h"
#include "EvernoteTable.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/QzGuard.h"
#include "tables/CoreTable.h"

namespace {

constexpr const char kSource[] = "EvernoteInitProc";
constexpr const char kElement[] = "AVRibbonMain:Evernote:Btn";
constexpr ASInt32 kButtonImage = 1041;
constexpr ASInt32 kFileColumnIndex = 7;

Atom ElementAtom() { return QZ_CALL(gCoreHFT, Core_AtomFromString)(kElement); }

// Called by the host outside any guard of ours: only entries that are always served.
ASBool EvernoteButtonComputeEnabled(void*)
{
    ASUns32 version = 0;
    // The checks stop at the first that fails: the plug-in's own table must be found by name, then
    // the tool must be available, then a document must be active. version is there only because
    // the lookup takes it.
    return VX_ENTRY(gCoreHFT, Core_GetHFT)(VX_ENTRY(gCoreHFT, Core_AtomFromString)(kEvernoteTableName), &version) &&
           EvernoteIsAvailable() && VX_ENTRY(gZevaDoriHFT, AVAppGetActiveDoc_Internal)();
}

void SendTheDocument(void*) { EvernoteSendPDFProc(); }

void SetUpButton(AVElementResource resource, AVRibbonElement button, AVRibbonImageList images)
{
    const CCT2ASText label(EvernoteLoadString(EvernoteStringIds::kSendToEvernote).c_str());
    const CCT2ASText description(EvernoteLoadString(EvernoteStringIds::kSendToEvernoteDescription).c_str());
    QZ_CALL(gZevaDoriHFT, AVRibbonButtonSetToolTipTextWithASText_Internal)(button, label.Get());
    QZ_CALL(gZevaDoriHFT, AVRibbonButtonSetDescriptionWithASText_Internal)(button, description.Get());
    QZ_CALL(gZevaDoriHFT, AVRibbonButtonSetSmallImage_Internal)(button, images, 0);
    QZ_CALL(gZevaDoriHFT, AVElementResourceSetExecuteProc_Internal)(resource, &SendTheDocument, nullptr);
    QZ_CALL(gZevaDoriHFT, AVElementResourceSetComputeEnabledProc_Internal)(resource, &EvernoteButtonComputeEnabled,
                                                                          nullptr);
    QZ_CALL(gZevaDoriHFT, AVElementResourceSetKeys_Internal)(resource, "N");
}

}  // namespace

void AddEvernoteButton(AVResourceModule module)
{
    // Kept outside the first step so that the second can destroy the list even when the first
    // ended early, for instance without a ribbon bar. It stays null when nothing was loaded.
    AVRibbonImageList images = nullptr;
    QZ_LOG_AND_GO_ON(kSource, "AddEvernoteButton", [&] {
        images = QZ_CALL(gZevaDoriHFT, AVRibbonImageListLoad_Internal)(kButtonImage, false, module);
        AVRibbonBar bar = QZ_CALL(gZevaDoriHFT, AVAppGetRibbonBar_Internal)();
        if (!bar) return;
        const CCT2ASText label(EvernoteLoadString(EvernoteStringIds::kSendToEvernote).c_str());
        AVRibbonElement button = QZ_CALL(gZevaDoriHFT, AVRibbonButtonNewWithASText_Internal)(label.Get(), 0, -1);
        AVElementResource resource = QZ_CALL(gZevaDoriHFT, AVRibbonBarInsertBackstageButton_Internal)(
            bar, ElementAtom(), button, kFileColumnIndex);
        if (resource) SetUpButton(resource, button, images);
    });
    QZ_LOG_AND_GO_ON(kSource, "AddEvernoteButton", [&] {
        if (images) QZ_CALL(gZevaDoriHFT, AVRibbonImageListDestroy_Internal)(images);
    });
}

void DetachEvernoteButton()
{
    QZ_LOG_AND_GO_ON("EvernoteUnloadProc", "DetachEvernoteButton", [] {
        AVRibbonBar bar = QZ_CALL(gZevaDoriHFT, AVAppGetRibbonBar_Internal)();
        AVElementResource resource =
            bar ? QZ_CALL(gZevaDoriHFT, AVRibbonBarGetBackstageElement_Internal)(bar, ElementAtom()) : nullptr;
        if (!resource) return;
        // Both procedures live in this library, so a button still pointing at them after the
        // unload would call into code that is gone.
        QZ_CALL(gZevaDoriHFT, AVElementResourceSetExecuteProc_Internal)(resource, nullptr, nullptr);
        QZ_CALL(gZevaDoriHFT, AVElementResourceSetComputeEnabledProc_Internal)(resource, nullptr, nullptr);
    });
}
