// The plug-in's "WebDav" table (slot 0 empty), and the plug-in-wide objects behind it.
#pragma once

#include <type_traits>

#include "CDavManager.h"
#include "VxHFT.h"
#include "tables/ASFileSysRecord.h"
#include "tables/PlugInTableEntries.h"

inline constexpr const char kWebDavTableName[] = "WebDav";

// Slot 1: the record of the "ASFileSysDav" file system.
ASFileSys WebDavGetFileSys();
// Slot 2: the host hands back a document it failed to open (keep and failed both set): its
// record and working copy go; otherwise nothing happens.
void WebDavReleaseDocument(ASInt32 keep, ASInt32 failed, ASPathName pathName);

// Slots 1 and 2, of the types the program calls them with.
static_assert(std::is_same_v<decltype(&WebDavGetFileSys), WebDavGetFileSys_Proc>);
static_assert(std::is_same_v<decltype(&WebDavReleaseDocument), WebDavReleaseDocument_Proc>);
inline const HFTEntry kWebDavTableEntries[] = {reinterpret_cast<HFTEntry>(&WebDavGetFileSys),
                                               reinterpret_cast<HFTEntry>(&WebDavReleaseDocument)};

// The registry of the documents opened through the plug-in's file system.
CDavManager& WebDavDocuments();
