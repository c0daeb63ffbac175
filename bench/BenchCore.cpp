/*
 * Brings the core up inside this process and resolves its function tables by name. The core table
 * is fetched first, because the AS and PDModel tables are looked up through it, and Open then uses
 * all three.
 */
#include "BenchCore.h"

#include "BenchDocuments.h"
#include "VxCoreStartup.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"

extern "C" {
ASInt32 InitializeApp(VxCoreStartupRecord* record);
HFT ProvideCoreHFT2(void);
ASInt32 TerminateApp(void* module);
}

namespace {
HFTCell Lookup(HFTCell core, const char* name)
{
    HFTCell cell;
    cell.table = VX_ENTRY(core, Core_GetHFT)(VX_ENTRY(core, Core_AtomFromString)(name), &cell.version);
    return cell;
}
}  // namespace

BenchCore::BenchCore()
{
    // Makes the private folder before the core starts, since it is also the state home where the
    // core's logs go.
    vxbench::Folder();
    VxCoreStartupRecord record;
    InitializeApp(&record);
    m_core.table = ProvideCoreHFT2();
    m_as = Lookup(m_core, "AS");
    pdModel = Lookup(m_core, "PDModel");
}

BenchCore::~BenchCore() { TerminateApp(nullptr); }

PDDoc BenchCore::Open(const std::string& path)
{
    ASFileSys fileSys = VX_ENTRY(m_as, AS_GetDefaultFileSys)();
    ASPathName name = VX_ENTRY(m_as, AS_FileSysCreatePathName)(
        fileSys, VX_ENTRY(m_core, Core_AtomFromString)("Cstring"), path.c_str(), nullptr);
    PDDoc doc = VX_ENTRY(pdModel, PDModel_DocOpen)(name, fileSys, nullptr, 1);
    // The path name is ours to release once the open call has returned, whatever it returned.
    VX_ENTRY(m_as, AS_FileSysReleasePathName)(fileSys, name);
    return doc;
}
