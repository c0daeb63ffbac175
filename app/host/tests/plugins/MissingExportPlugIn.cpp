// A library with the setup export but without VeloxPlugInMain.
#include "VxPlugin.h"

extern "C" __attribute__((visibility("default"))) ASInt32 PISetupSDK(ASUns32, PluginRecord*) { return 1; }
