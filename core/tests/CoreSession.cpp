/*
 * Binds the four tables the tests use most and offers helpers that open a file, read its bytes and
 * write a small PDF. The core is started by the base class before the members look up their
 * tables.
 */
#include "CoreSession.h"

#include <gtest/gtest.h>

#include "FileBytes.h"
#include "VxTableCells.h"
#include "VxTestPdf.h"
#include "tables/ASTable.h"
#include "tables/PDModelTable.h"

// The cells the shared in-process core binds; these tests use the session's own.
VX_DEFINE_TABLE_CELLS()

CoreSession::CoreSession()
    : core(Core()), as(Lookup("AS")), avExtra(Lookup("AVExtra")), pdModel(Lookup("PDModel"))
{
}

PDDoc CoreSession::Open(const std::string& path, ASBool doRepair)
{
    // The default file system is used both to make the path name and to release it, so the two
    // calls match.
    ASFileSys fileSys = VX_ENTRY(as, AS_GetDefaultFileSys)();
    ASPathName pathName = VX_ENTRY(as, AS_FileSysCreatePathName)(fileSys, AtomOf("Cstring"), path.c_str(), nullptr);
    try {
        PDDoc doc = VX_ENTRY(pdModel, PDModel_DocOpen)(pathName, fileSys, nullptr, doRepair);
        VX_ENTRY(as, AS_FileSysReleasePathName)(fileSys, pathName);
        return doc;
    } catch (...) {
        // The path name is released on failure as well, and the bare throw passes the original
        // exception on, so a test still sees the code raised by the open call.
        VX_ENTRY(as, AS_FileSysReleasePathName)(fileSys, pathName);
        throw;
    }
}

std::string CoreSession::FileBytes(const std::string& path) { return vxtest::FileBytes(path); }

std::string CoreSession::TextPdf(const std::string& name, const std::vector<std::string>& pageTexts)
{
    std::string path = Folder() + "/" + name;
    EXPECT_TRUE(vxtest::WriteTextPdf(path, pageTexts));
    return path;
}
