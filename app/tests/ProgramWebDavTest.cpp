// The program under the test display opening a document from a WebDAV server that sends a byte
// now and then: Escape on the progress window ends the open at once, a message says why, nothing
// more is asked of the server, and the program then exits when its window is closed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ProgramProcess.h"
#include "ProgramWindows.h"
#include "RegistryStore.h"
#include "ScratchFolder.h"
#include "ScriptedHttpPeer.h"

namespace fs = std::filesystem;

namespace {

const std::string kMainTitle = VX_MAIN_WINDOW_TITLE;
// The program's messages carry the product's name.
const std::string kMessageTitle = "Velox Zenit";
constexpr const wchar_t* kPreferencesKey = L"Software\\Velox\\Zenit\\9.0\\Settings\\Preferences\\kPreferences";

using Windows = ProgramWindows;

TEST(ProgramWebDav, EscapeEndsAnOpenFromATricklingServerAndTheProgramThenExits)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (xvfb-run)";
    ScratchFolder scratch{"vx-program-dav"};
    fs::create_directories(scratch.Path() / "registry");
    scratch.MoveHere("VELOX_REGISTRY_DIR", "registry");
    // Every site allowed: no question stands between the start and the server.
    ASSERT_TRUE(vx::RegistryStore(vx::RegistryRoot::CurrentUser)
                    .SetValue(kPreferencesKey, L"kPrefInternetAccessBehaviour", vx::RegistryValue::FromString(L"int:1")));
    ScriptedHttpPeer peer;
    ASSERT_TRUE(peer.Started());
    ScriptedHttpPeer::Reply trickle;
    trickle.headers = {{"DAV", "1,2"}, {"Allow", "OPTIONS, GET, PUT, LOCK, UNLOCK"}};
    trickle.body = std::string(100000, ' ');
    trickle.fault = ScriptedHttpPeer::Reply::Fault::Trickle;
    ASSERT_TRUE(peer.Script({trickle}));

    ProgramProcess program(std::string(std::getenv("VX_BIN_DIR")) + "/VeloxPDF", {peer.Url("/dav/slow.pdf")},
                           (scratch.Path() / "stderr.txt").string());
    const std::string progress = Windows::WaitFor(program, 1, "Prepare for Open \\.\\.\\.");
    ASSERT_FALSE(progress.empty()) << program.ErrorOutput();
    Windows::PressKeys(progress, "Escape");
    const std::string message = Windows::WaitFor(program, 1, kMessageTitle);
    ASSERT_FALSE(message.empty()) << "no message says why the open ended";
    EXPECT_TRUE(Windows::Titled(program, "Prepare for Open \\.\\.\\.").empty());
    Windows::PressKeys(message, "Return");
    ASSERT_TRUE(Windows::WaitUntil([&] { return Windows::Titled(program, kMessageTitle).empty(); }));

    const std::string window = Windows::WaitFor(program, 1, kMainTitle);
    ASSERT_FALSE(window.empty());
    const int status = Windows::Exit(program, window);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(peer.Requests().size(), 1u) << "nothing more was asked of the server";
}

}  // namespace
