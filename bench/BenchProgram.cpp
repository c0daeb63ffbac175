#include "BenchProgram.h"

#include <cstdio>

#include "BenchDocuments.h"
#include "ChildProgram.h"

namespace fs = std::filesystem;

fs::path BenchProgram::BenchFolder()
{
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
        return entries;
    }();
    return environment;
}

BenchProgram BenchProgram::Ours(const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv{(BenchFolder().parent_path() / "bin" / kOurs).string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return BenchProgram(kOurs, argv);
}

std::vector<BenchProgram> BenchProgram::Peers(const std::vector<std::string>& names, const std::string& document)
{
    std::vector<BenchProgram> peers;
    for (const std::string& peer : names) {
        if (ChildProgram::Installed(peer))
            peers.emplace_back(peer, std::vector<std::string>{peer, document});
        else
            std::fprintf(stderr, "note: %s is not installed; the comparison with it is skipped\n", peer.c_str());
    }
    return peers;
}
