// A started core for one test, reached as the program reaches it: exports, then tables by name.
#pragma once

#include <string>
#include <vector>

#include "CVxException.h"
#include "InProcessCore.h"
#include "RaisedCoreCode.h"
#include "VxCoreStartup.h"

// The core's exports, linked directly.
extern "C" {
ASInt32 InitializeApp(VxCoreStartupRecord* record);
HFT ProvideCoreHFT2(void);
HFT* ProvideCoreHFT(void);
ASInt32 TerminateApp(void* module);
}

class CoreSession : private InProcessCore {
public:
    CoreSession();

    using InProcessCore::Folder;
    using InProcessCore::LogPath;
    using InProcessCore::AtomOf;
    using InProcessCore::Lookup;
    // Opens a local file through the default file system, as the program does.
    PDDoc Open(const std::string& path, ASBool doRepair = 1);
    // The whole content of a file (empty when it cannot be read).
    static std::string FileBytes(const std::string& path);
    // A file beside the others of this test program, written by WriteTextPdf.
    static std::string TextPdf(const std::string& name, const std::vector<std::string>& pageTexts);

    HFTCell core;
    HFTCell as;
    HFTCell avExtra;
    HFTCell pdModel;
};
