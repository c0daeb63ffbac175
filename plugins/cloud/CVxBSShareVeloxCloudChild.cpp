/*
 * Makes the Share page on the base class; each AddButton call ties a button to the table slot it
 * starts.
 */
#include "CVxBSShareVeloxCloudChild.h"

CVxBSShareVeloxCloudChild::CVxBSShareVeloxCloudChild(wxWindow* parent)
    : CVxBSVeloxCloudChild(parent, 1157, L"Share with Velox Cloud")
{
    AddButton(kShareId, L"Share", 2023, 1158, 1164, kShare);
    AddButton(kRequestSignatureId, L"Request signature", 2019, 1160, 1165, kRequestSignature);
    AddButton(kCollaborateId, L"Collaborate", 2018, 1161, 1166, kCollaborate);
}
