// The plug-in side of the handshake: the exports the host calls first, and what they keep.
#pragma once

#include "VxPlugin.h"

enum PIHandshakeMode : ASInt32 {
    kPINoHandshake = 0,
    kPILegacyHandshake = 1,
    kPICurrentHandshake = 2,
};

extern "C" {
__attribute__((visibility("default"))) ASInt32 PISetupSDK(ASUns32 handshakeVersion, PluginRecord* record);
__attribute__((visibility("default"))) ASInt32 VeloxPlugInMain(PIProcedureBlock* block);
}

ASInt32 PIHandshakeMode();
void* PIMainWindow();
// The handle the plug-in loads its own icons from.
void* PIModule();
// The handle the plug-in passes wherever the host or the core needs its owner.
void* PIOwnerModule();
