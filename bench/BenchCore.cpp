#include "BenchCore.h"

#include <cstdlib>
#include <filesystem>

#include "VxCoreStartup.h"
#include "VxTestPdf.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"

extern "C" {
ASInt32 InitializeApp(VxCoreStartupRecord* record);
HFT ProvideCoreHFT2(void);
ASInt32 TerminateApp(void* module);
}

namespace {
struct PrivateFolder {
    std::string path;
    PrivateFolder()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "vpdf-bench-XXXXXX";
        path = mkdtemp(pattern.data());
        setenv("XDG_STATE_HOME", path.c_str(), 1);
    }
    ~PrivateFolder() { std::filesystem::remove_all(path); }
};

const std::string& Folder()
{
    static PrivateFolder folder;
    return folder.path;
}

HFTCell Lookup(HFTCell core, const char* name)
{
    HFTCell cell;
    cell.table = VX_ENTRY(core, Core_GetHFT)(VX_ENTRY(core, Core_AtomFromString)(name), &cell.version);
    return cell;
}
}  // namespace

BenchCore::BenchCore()
{
    Folder();
    VxCoreStartupRecord record;
    InitializeApp(&record);
    m_core.table = ProvideCoreHFT2();
    m_as = Lookup(m_core, "AS");
    pdModel = Lookup(m_core, "PDModel");
}

BenchCore::~BenchCore() { TerminateApp(nullptr); }

const std::string& BenchCore::Document(int pages)
{
    static const std::string path = [pages] {
        std::string file = Folder() + "/bench.pdf";
        vxtest::WriteTextPdf(file, std::vector<std::string>(pages, "The quick brown fox jumps over the lazy dog"));
        return file;
    }();
    return path;
}

PDDoc BenchCore::Open(const std::string& path)
{
    ASFileSys fileSys = VX_ENTRY(m_as, AS_GetDefaultFileSys)();
    ASPathName name = VX_ENTRY(m_as, AS_FileSysCreatePathName)(
        fileSys, VX_ENTRY(m_core, Core_AtomFromString)("Cstring"), path.c_str(), nullptr);
    PDDoc doc = VX_ENTRY(pdModel, PDModel_DocOpen)(name, fileSys, nullptr, 1);
    VX_ENTRY(m_as, AS_FileSysReleasePathName)(fileSys, name);
    return doc;
}
