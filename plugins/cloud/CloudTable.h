// The plug-in's "VeloxCloud" table (6 slots, slot 0 empty, slots 1-5 filled): the workflows the
// backstage pages and other plug-ins start, and whether one may start now.
#pragma once

#include "VxHFT.h"
#include "VxTypes.h"

inline constexpr const char kCloudTableName[] = "VeloxCloud";

void VeloxCloudSaveToCloud();
void VeloxCloudShare();
void VeloxCloudCollaborate();
void VeloxCloudRequestSignature();
ASInt32 VeloxCloudIsEnabled();

inline const HFTEntry kCloudTableEntries[] = {
    reinterpret_cast<HFTEntry>(&VeloxCloudSaveToCloud), reinterpret_cast<HFTEntry>(&VeloxCloudShare),
    reinterpret_cast<HFTEntry>(&VeloxCloudCollaborate), reinterpret_cast<HFTEntry>(&VeloxCloudRequestSignature),
    reinterpret_cast<HFTEntry>(&VeloxCloudIsEnabled)};
