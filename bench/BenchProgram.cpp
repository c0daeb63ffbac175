/*
 * Builds the command lines and the surroundings for the programs a benchmark starts, without
 * starting them. Ours and Peers only pair a name with its arguments. Environment must be called
 * before the first start: it makes the folders and writes the registry, whose location reaches the
 * children by inheritance and is not among the returned entries.
 */
#include "BenchProgram.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "BenchDocuments.h"
#include "ChildProgram.h"
#include "RegistryStore.h"

namespace fs = std::filesystem;

fs::path BenchProgram::BenchFolder()
{
    // Taken from the running executable, so the result does not depend on the working directory.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

const std::vector<std::string>& BenchProgram::Environment()
{
    static const std::vector<std::string> environment = [] {
        std::vector<std::string> entries;
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
            const fs::path home = fs::path(vxbench::Folder()) / name;
            fs::create_directories(home);
            entries.push_back(std::string(name) + "=" + home.string());
        }
        TurnOffStartupQuestions();
        return entries;
    }();
    return environment;
}

// The registry's folder is set in this process: the programs it starts inherit it.
void BenchProgram::TurnOffStartupQuestions()
{
    // Set before the store is made, so that the settings go into the benchmark's own registry.
    setenv("VELOX_REGISTRY_DIR", (fs::path(vxbench::Folder()) / "registry").c_str(), 1);
    const vx::RegistryStore registry(vx::RegistryRoot::CurrentUser);
    const std::wstring preferences = L"Software\\Velox\\Zenit\\9.0\\Settings\\Preferences\\";
    const vx::RegistryValue off = vx::RegistryValue::FromString(L"bool:0");
    if (!registry.SetValue(preferences + L"kLearningCenter", L"kLCShowAtStartup", off) ||
        !registry.SetValue(preferences + L"kPreferences", L"kPrefGeneralMsgIfNotDefaultPDFViewer", off))
        throw std::runtime_error("cannot write the benchmark's registry");
}

BenchProgram BenchProgram::Ours(const std::vector<std::string>& arguments)
{
    // The bin folder is a sibling of the benchmarks' folder: from /x/bench this gives
    // /x/bin/VeloxPDF.
    std::vector<std::string> argv{(BenchFolder().parent_path() / "bin" / kOurs).string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return BenchProgram(kOurs, argv);
}

std::vector<BenchProgram> BenchProgram::Peers(const std::vector<std::string>& names, const std::string& document)
{
    std::vector<BenchProgram> peers;
    for (const std::string& peer : names) {
        // The result can be shorter than the names, or empty, so match a peer by its Name and not
        // by its index.
        if (ChildProgram::Installed(peer))
            peers.emplace_back(peer, std::vector<std::string>{peer, document});
        else
            std::fprintf(stderr, "note: %s is not installed; the comparison with it is skipped\n", peer.c_str());
    }
    return peers;
}
