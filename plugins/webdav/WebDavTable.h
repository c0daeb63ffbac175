// The plug-in's "WebDav" table (slot 0 empty), and the plug-in-wide objects behind it.
#pragma once

#include "CDavManager.h"
#include "VxHFT.h"
#include "tables/ASFileSysRecord.h"

inline constexpr const char kWebDavTableName[] = "WebDav";

// Slot 1: the record of the "ASFileSysDav" file system.
ASFileSys WebDavGetFileSys();
// Slot 2: the host hands back a document it failed to open (keep and failed both set): its
// record and working copy go; otherwise nothing happens.
void WebDavReleaseDocument(ASInt32 keep, ASInt32 failed, ASPathName pathName);

// Slots 1 and 2.
inline const HFTEntry kWebDavTableEntries[] = {reinterpret_cast<HFTEntry>(&WebDavGetFileSys),
                                               reinterpret_cast<HFTEntry>(&WebDavReleaseDocument)};

// The registry of the documents opened through the plug-in's file system.
CDavManager& WebDavDocuments();
