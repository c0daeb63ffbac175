/*
 * Runs a program as a child process with posix_spawn and follows it without blocking. The
 * constructor settles the profile, then builds the argument and environment arrays and has the
 * error file opened in the child. IsRunning reaps the child once it has ended and keeps its wait
 * status; WaitForExit polls it, and the destructor kills a child that still runs before it reads
 * the log. A status of -1 stands for a child not reaped yet.
 */
#include "ProgramProcess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "FileBytes.h"
#include "Pump.h"
#include "RegistryStore.h"

extern char** environ;

namespace {

// The learning centre opens over the main window at start-up on a new profile; the tests' scratch
// profiles turn it off so that it covers nothing they look at, unless a test turned it on.
// Written only when it is not there yet, and never into a settings file a test emptied: a write
// would also mend a settings file a test damaged.
void KeepLearningCenterClosed()
{
    if (!std::getenv("VELOX_REGISTRY_DIR")) return;
    constexpr const wchar_t* kKey = L"Software\\Velox\\Zenit\\9.0\\Settings\\Preferences\\kLearningCenter";
    constexpr const wchar_t* kValue = L"kLCShowAtStartup";
    const vx::RegistryStore store(vx::RegistryRoot::CurrentUser);
    std::error_code error;
    // For a missing file file_size sets the error, so only a file that exists and is empty stops
    // here; a missing one goes on to the write below.
    if (std::filesystem::file_size(store.FilePath(), error) == 0 && !error) return;
    if (!store.GetValue(kKey, kValue)) store.SetValue(kKey, kValue, vx::RegistryValue::FromString(L"bool:0"));
}

}  // namespace

ProgramProcess::ProgramProcess(const std::string& program, const std::vector<std::string>& arguments,
                               const std::string& errorFile, bool asDefaultViewer)
    : m_errorFile(errorFile)
{
    KeepLearningCenterClosed();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The pointers in envp lead into these strings, so they must stay unchanged until the spawn
    // call returns.
    std::vector<std::string> variables = Environment(errorFile, asDefaultViewer);
    std::vector<char*> envp;
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
}

std::vector<std::string> ProgramProcess::Environment(const std::string& errorFile, bool asDefaultViewer)
{
    const std::filesystem::path folder = std::filesystem::path(errorFile).parent_path();
    // This entry replaces an inherited one, which the loop below leaves out so that the name
    // stands only once.
    std::vector<std::string> variables{"XDG_STATE_HOME=" + (folder / "xdg-state").string()};
    if (asDefaultViewer) {
        const std::filesystem::path config = folder / "xdg-config";
        std::filesystem::create_directories(config);
        std::ofstream(config / "mimeapps.list") << "[Default Applications]\napplication/pdf=veloxpdf.desktop;\n";
        variables.push_back("XDG_CONFIG_HOME=" + config.string());
    }
    for (char** v = environ; *v; ++v) {
        const std::string variable(*v);
        if (variable.rfind("XDG_STATE_HOME=", 0) == 0) continue;
        if (asDefaultViewer && variable.rfind("XDG_CONFIG_HOME=", 0) == 0) continue;
        variables.push_back(variable);
    }
    return variables;
}

ProgramProcess::~ProgramProcess()
{
    // A pid of -1 must not reach kill, which would take it as every process it may signal.
    if (m_pid > 0 && IsRunning()) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, &m_status, 0);
    }
    EXPECT_EQ(LoggedAssertions(), "");
}

bool ProgramProcess::IsRunning()
{
    // Once reaped, the pid is no longer this child's, so the stored status answers and waitpid is
    // not called again.
    if (m_pid <= 0 || m_status != -1) return false;
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) != m_pid) return true;
    m_status = status;
    return false;
}

int ProgramProcess::WaitForExit()
{
    vxtest::PumpUntil([this] { return !IsRunning(); }, [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    return m_status;
}

std::string ProgramProcess::ErrorOutput() const { return vxtest::FileBytes(m_errorFile); }

std::string ProgramProcess::LoggedAssertions() const
{
    const std::filesystem::path log =
        std::filesystem::path(m_errorFile).parent_path() / "xdg-state" / "velox" / "core-exceptions.log";
    const std::string text = std::filesystem::exists(log) ? vxtest::FileBytes(log.string()) : std::string();
    std::string assertions;
    // Each assertion runs up to the next line that starts with ==, or to the end of the log when
    // there is none, as substr clips the length. The search goes on one character after the last
    // match, so it finds each later one.
    for (size_t at = text.find("Assertion failed"); at != std::string::npos; at = text.find("Assertion failed", at + 1))
        assertions += text.substr(at, text.find("\n==", at) - at) + "\n";
    return assertions;
}
