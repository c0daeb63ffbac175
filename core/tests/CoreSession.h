// A started core for one test, reached as the program reaches it: exports, then tables by name.
#pragma once

#include <string>
#include <vector>

#include "CVxException.h"
#include "VxCoreStartup.h"

// The core's exports, linked directly.
extern "C" {
ASInt32 InitializeApp(VxCoreStartupRecord* record);
HFT ProvideCoreHFT2(void);
HFT* ProvideCoreHFT(void);
ASInt32 TerminateApp(void* module);
}

// The code of the core error that `call` raises, or 0 when it raises none.
template <class Call>
ASErrorCode RaisedCode(Call call)
{
    try {
        call();
    } catch (CVxException* e) {
        return e->GetErrorCode();
    }
    return 0;
}

class CoreSession {
public:
    CoreSession();
    ~CoreSession();
    CoreSession(const CoreSession&) = delete;
    CoreSession& operator=(const CoreSession&) = delete;

    // A private folder of this test program, removed at exit; the core's log and settings
    // (the registry store) live there too.
    static const std::string& Folder();
    static std::string LogPath();

    Atom AtomOf(const char* text);
    HFTCell Lookup(const char* name);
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
