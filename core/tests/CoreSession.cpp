#include "CoreSession.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "StateFolder.h"
#include "VxTestPdf.h"
#include "tables/ASTable.h"
#include "tables/AVExtraTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"

// The folder holds the core's settings too: the user's own never reach the tests.
const std::string& CoreSession::Folder()
{
    static StateFolder folder("vpdf-tests");
    static const bool registryMoved = setenv("VELOX_REGISTRY_DIR", (folder.Path() + "/registry").c_str(), 1) == 0;
    (void)registryMoved;
    return folder.Path();
}

std::string CoreSession::LogPath() { return Folder() + "/velox/core-exceptions.log"; }

CoreSession::CoreSession()
{
    Folder();
    VxCoreStartupRecord record;
    record.major = 9;
    EXPECT_EQ(InitializeApp(&record), 1);
    core.table = ProvideCoreHFT2();
    core.version = 0x60000;
    as = Lookup("AS");
    avExtra = Lookup("AVExtra");
    pdModel = Lookup("PDModel");
}

CoreSession::~CoreSession() { TerminateApp(nullptr); }

Atom CoreSession::AtomOf(const char* text) { return VX_ENTRY(core, Core_AtomFromString)(text); }

HFTCell CoreSession::Lookup(const char* name)
{
    HFTCell cell;
    cell.table = VX_ENTRY(core, Core_GetHFT)(AtomOf(name), &cell.version);
    return cell;
}

PDDoc CoreSession::Open(const std::string& path, ASBool doRepair)
{
    ASFileSys fileSys = VX_ENTRY(as, AS_GetDefaultFileSys)();
    ASPathName pathName = VX_ENTRY(as, AS_FileSysCreatePathName)(fileSys, AtomOf("Cstring"), path.c_str(), nullptr);
    try {
        PDDoc doc = VX_ENTRY(pdModel, PDModel_DocOpen)(pathName, fileSys, nullptr, doRepair);
        VX_ENTRY(as, AS_FileSysReleasePathName)(fileSys, pathName);
        return doc;
    } catch (...) {
        VX_ENTRY(as, AS_FileSysReleasePathName)(fileSys, pathName);
        throw;
    }
}

std::string CoreSession::FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string CoreSession::TextPdf(const std::string& name, const std::vector<std::string>& pageTexts)
{
    std::string path = Folder() + "/" + name;
    EXPECT_TRUE(vxtest::WriteTextPdf(path, pageTexts));
    return path;
}
