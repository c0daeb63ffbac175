#include "CloudDialogHeader.h"

#include "GUI/CQzDialog.h"
#include "GUI/CQzDialogHeader.h"
#include "CloudStrings.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzHostEntries.h"
#include "tables/ASExtraTable.h"

namespace {

bool HeadersShown()
{
    ASBool shown = true;
    QZ_GUARDED("CloudDialogHeader", "HeadersShown", [&] {
        if (!qzhost::HostServes(qzhost::AVAppGetPreferenceCab_Internal_Slot)) return;
        Cab cab = QZ_CALL(gZevaDoriHFT, qzhost::AVAppGetPreferenceCab_Internal)("kPreferences");
        if (cab) shown = QZ_CALL(gASExtraHFT, ASExtra_CabGetBool)(cab, "kPrefInterfaceShowDlgHeaders", true);
    });
    return shown;
}

}  // namespace

void AddCloudDialogHeader(CQzDialog& dialog, int titleId, int descriptionId, const wxBitmap& icon)
{
    if (!HeadersShown()) return;
    auto* header = new CQzDialogHeader;
    header->AttachToDialog(&dialog);
    header->MoveDialogControls(&dialog);
    header->SetTitle(CloudLoadString(titleId));
    header->SetDescription(CloudLoadString(descriptionId));
    if (icon.IsOk()) header->SetIcon(icon);
}
