/*
 * Puts a header band on a cloud dialog and fills it with the plug-in's texts and picture. Both
 * public functions go through AddHeader, which asks the host's preference first and answers null
 * when headers are off, so a picture is set only on a header that exists.
 */
#include "CloudDialogHeader.h"

#include "GUI/CQzDialog.h"
#include "GUI/CQzDialogHeader.h"
#include "CloudImages.h"
#include "CloudStrings.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzHostEntries.h"
#include "tables/ASExtraTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr int kCloudAccountPicture = 2013;
constexpr int kCloudAccountPictureSize = 64;

bool HeadersShown()
{
    // Stays true when the host does not serve the cabinet entry, when the cabinet is null or when
    // a call raises, so headers show unless the preference says otherwise.
    ASBool shown = true;
    QZ_LOG_AND_GO_ON("CloudDialogHeader", "HeadersShown", [&] {
        if (!qzhost::HostServes(AVAppGetPreferenceCab_Internal_Slot)) return;
        Cab cab = QZ_CALL(gZevaDoriHFT, AVAppGetPreferenceCab_Internal)("kPreferences");
        if (cab) shown = QZ_CALL(gASExtraHFT, ASExtra_CabGetBool)(cab, "kPrefInterfaceShowDlgHeaders", true);
    });
    return shown;
}

CQzDialogHeader* AddHeader(CQzDialog& dialog, int titleId, int descriptionId)
{
    if (!HeadersShown()) return nullptr;
    auto* header = new CQzDialogHeader;
    header->AttachToDialog(&dialog);
    header->MoveDialogControls(&dialog);
    if (titleId) header->SetTitle(CloudLoadString(titleId));
    if (descriptionId) header->SetDescription(CloudLoadString(descriptionId));
    return header;
}

}  // namespace

void AddCloudDialogHeader(CQzDialog& dialog, int titleId, int descriptionId, const wxBitmap& icon)
{
    CQzDialogHeader* header = AddHeader(dialog, titleId, descriptionId);
    if (header && icon.IsOk()) header->SetIcon(icon);
}

void AddCloudAccountDialogHeader(CQzDialog& dialog, int titleId, int descriptionId)
{
    CQzDialogHeader* header = AddHeader(dialog, titleId, descriptionId);
    const wxBitmap picture = CloudPicture(kCloudAccountPicture);
    if (header && picture.IsOk()) header->SetIconWithSize(picture, kCloudAccountPictureSize);
}
