/*
 * Makes the Save As page: the base's title and one button tied to kSaveToCloud.
 */
#include "CVxBSSaveAsVeloxCloudChild.h"

CVxBSSaveAsVeloxCloudChild::CVxBSSaveAsVeloxCloudChild(wxWindow* parent)
    : CVxBSVeloxCloudChild(parent, 1155, L"Save to Velox Cloud")
{
    AddButton(kSaveId, L"Save", 795, 1154, 1054, kSaveToCloud);
}
