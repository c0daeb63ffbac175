// The plug-in's "Evernote" table (slot 0 empty): the host's Select and Snapshot tools and its
// main frame send selections through it and ask whether Evernote's tool is there.
#pragma once

#include <type_traits>

#include "EvernoteSend.h"
#include "VxHFT.h"
#include "tables/EvernoteTable.h"

inline constexpr const char kEvernoteTableName[] = "Evernote";

void EvernoteSendTextProc();
void EvernoteSendImageProc();
void EvernoteSendPDFProc();
ASBool EvernoteIsAvailable();
void EvernoteSendObjectProc();

// Slots 1 to 5; the program calls 1 to 4 with these types.
static_assert(std::is_same_v<decltype(&EvernoteSendTextProc), EvernoteSendTextProc_Proc>);
static_assert(std::is_same_v<decltype(&EvernoteSendImageProc), EvernoteSendImageProc_Proc>);
static_assert(std::is_same_v<decltype(&EvernoteSendPDFProc), EvernoteSendPDFProc_Proc>);
static_assert(std::is_same_v<decltype(&EvernoteIsAvailable), EvernoteIsAvailable_Proc>);
inline const HFTEntry kEvernoteTableEntries[] = {
    reinterpret_cast<HFTEntry>(&EvernoteSendTextProc), reinterpret_cast<HFTEntry>(&EvernoteSendImageProc),
    reinterpret_cast<HFTEntry>(&EvernoteSendPDFProc), reinterpret_cast<HFTEntry>(&EvernoteIsAvailable),
    reinterpret_cast<HFTEntry>(&EvernoteSendObjectProc)};
