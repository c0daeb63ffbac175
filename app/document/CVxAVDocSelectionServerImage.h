// The "Image" selection server: owns a document's image selection (a core image selection)
// while it is the current selection, frames it on every paint of its page, drops it when that
// page's content changes, and copies the image to the clipboard as a bitmap.
#pragma once

#include "VxTypes.h"
#include "tables/PDContentTypes.h"
#include "tables/ViewerRecords.h"

class CVxAVDocSelectionServerImage {
public:
    // Registers the server (start-up, after the Text server).
    static void Register();
    static Atom Type();

    // The image on the clipboard as a bitmap; false (after telling the user) when it cannot be
    // written out.
    static bool CopyImageSelectToClipboard(PDImageSelection selection);

private:
    static Atom GetType();
    static void GettingSelection(AVDoc doc, void* data, ASBool highlight);
    static void LosingSelection(AVDoc doc, void* data, ASBool highlight);
    static ASBool Copy(AVDoc doc, void* data);
    static ASBool DoNothing(AVDoc doc, void* data);
    static void UpdateViewProc(AVPageView pageView, AVDevRect* updateRect, void* clientData);
    static void OnContentsDidChange(PDPage page, void* clientData);
    static void OnOCContextDidChange(PDOCContext context, ASInt32 kind, void* clientData);
};
