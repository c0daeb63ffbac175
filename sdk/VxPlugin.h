// The handshake between the host and a plug-in library: the two exports, the seven procedures
// and the record the host keeps for each loaded plug-in.
#pragma once

#include <string>

#include "VxHFT.h"

constexpr ASUns32 kPIHandshakeVersion = 0x20000;
constexpr ASUns32 kPILegacyHandshakeVersion = 0x10000;

constexpr const char kPISetupSDKExport[] = "PISetupSDK";
constexpr const char kPIMainExport[] = "VeloxPlugInMain";

typedef ASInt32 (*PIHandshakeProc)(void);  // 1: the plug-in is willing to run
typedef ASInt32 (*PIInitProc)(void);
typedef ASInt32 (*PIUnloadProc)(void);
typedef ASInt32 (*PIExportHFTsProc)(void);
typedef ASInt32 (*PIImportHFTsProc)(void);
typedef Atom (*PIGetNameProc)(void);
// Writes "PluginName", "PluginDescription", "PluginLink" (texts) and "PluginIconID" (integer).
// The picture of icon id N is the PNG file plug_ins/<library name without ".zur">/N.png.
typedef void (*PIFillInfoCabProc)(Cab info);

// Any procedure may be null; the host skips a null procedure.
struct PIProcedureBlock {
    PIHandshakeProc handshake = nullptr;
    PIInitProc init = nullptr;
    PIUnloadProc unload = nullptr;
    PIExportHFTsProc exportHFTs = nullptr;
    PIImportHFTsProc importHFTs = nullptr;
    PIGetNameProc getName = nullptr;
    PIFillInfoCabProc fillInfoCab = nullptr;
};

// One loaded plug-in. PISetupSDK reads the fields up to ownerModule, VeloxPlugInMain fills
// `procedures`; the rest is the host's own.
struct PluginRecord {
    void* mainWindow = nullptr;
    void* module = nullptr;
    // The Core table; in the legacy handshake the address of a block of table pointers.
    void* coreTables = nullptr;
    ASUns32 coreVersion = 0;
    void* ownerModule = nullptr;  // the same module; the plug-in's owner handle
    PIProcedureBlock procedures;

    std::wstring name;  // text of the name atom
    std::wstring displayName;
    std::wstring description;
    std::wstring fileVersion;
    std::wstring link;
    ASInt32 iconId = 0;
    bool active = false;
};

extern "C" {
typedef ASInt32 (*PISetupSDKProc)(ASUns32 handshakeVersion, PluginRecord* record);
typedef ASInt32 (*VeloxPlugInMainProc)(PIProcedureBlock* block);
}
