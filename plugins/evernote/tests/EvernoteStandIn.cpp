#include "EvernoteStandIn.h"
#include "FileBytes.h"
#include "ScratchRegistry.h"
#include "TestPaths.h"
#include "NativePath.h"

#include <cstdlib>
#include <sstream>

namespace {

constexpr const wchar_t kUninstallKey[] =
    L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{F761359C-9CED-45AE-9A51-9D6605CD55C4}";

}  // namespace

void EvernoteStandIn::Register()
{
    // The install location is written with its closing slash.
    const std::wstring folder = vx::NativePath::FromBytes(vxtest::BuildPath(VX_STANDIN_DIR) + "/");
    ScratchRegistry::SetMachineString(kUninstallKey, L"InstallLocation", folder.c_str());
}

EvernoteStandIn::EvernoteStandIn()
{
    m_scratch.MoveHere("ENSCRIPT_STANDIN_DIR");
    ExitWith(0);
}

EvernoteStandIn::~EvernoteStandIn()
{
    unsetenv("ENSCRIPT_STANDIN_EXIT");
}

void EvernoteStandIn::ExitWith(int code) const { setenv("ENSCRIPT_STANDIN_EXIT", std::to_string(code).c_str(), 1); }

std::vector<std::vector<std::string>> EvernoteStandIn::Runs() const
{
    std::vector<std::vector<std::string>> runs;
    std::istringstream log(vxtest::FileBytes(m_folder / "argv.log"));
    for (std::string line; std::getline(log, line);) {
        std::vector<std::string> arguments;
        std::istringstream fields(line);
        // One line is one run with tabs between its arguments: "createNote", tab, "/s", tab,
        // "a.pdf" gives three entries.
        for (std::string field; std::getline(fields, field, '\t');) arguments.push_back(field);
        runs.push_back(arguments);
    }
    return runs;
}

std::string EvernoteStandIn::Note(int n) const { return vxtest::FileBytes(m_folder / ("note-" + std::to_string(n))); }
