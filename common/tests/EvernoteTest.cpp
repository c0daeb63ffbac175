/*
 * Tests the search for Evernote's script tool through two kinds of registry entry: the client's
 * App Paths entry and the InstallLocation of its uninstall entry. Each test writes entries into a
 * scratch registry that point into a scratch folder, then asks for the tool. The search keeps its
 * first answer, found or not, so a test that changes the entries and wants a new answer must reset
 * the probe first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ScratchRegistry.h"
#include "Utilities/QzEvernote.h"

namespace fs = std::filesystem;

namespace {

constexpr const wchar_t kAppPaths[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\evernote.exe";
constexpr const wchar_t kUninstall[] =
    L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{F761359C-9CED-45AE-9A51-9D6605CD55C4}";
// The same uninstall key as 64-bit Windows shows it for 32-bit programs.
constexpr const wchar_t kUninstall32[] =
    L"SOFTWARE\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{F761359C-9CED-45AE-9A51-9D6605CD55C4}";

class Evernote : public ::testing::Test {
protected:
    // The kept answer outlives a test, so it is dropped both before and after each one.
    void SetUp() override { QzResetEvernoteProbe(); }
    void TearDown() override { QzResetEvernoteProbe(); }
    // A fake tool that records its arguments.
    void InstallTool(const std::string& folder)
    {
        // The script appends its arguments to a log named after its own path, beside itself.
        scratch.Write(folder + "/ENScript.exe", "#!/bin/sh\necho \"$@\" >> \"$0.log\"\n");
        // Without the execute permission the tool would count as absent when found through
        // InstallLocation.
        fs::permissions(scratch.Path() / folder / "ENScript.exe", fs::perms::owner_all);
    }

    ScratchRegistry registry;
    ScratchFolder scratch;
};

TEST_F(Evernote, AbsentWithoutAnyEntryAndTheBufferIsEmptied)
{
    wchar_t path[kQzEvernotePathSize] = L"stale";
    EXPECT_FALSE(FindEvernoteScriptTool(path));
    EXPECT_STREQ(path, L"");
}

TEST_F(Evernote, InstallLocationWithOrWithoutTrailingSeparator)
{
    InstallTool("Evernote");
    const std::wstring tool = scratch.Wide("Evernote/ENScript.exe");
    for (const std::wstring& location : {scratch.Wide("Evernote"), scratch.Wide("Evernote/")}) {
        // Without this the second spelling would just get the answer found for the first.
        QzResetEvernoteProbe();
        ScratchRegistry::SetMachineString(kUninstall32, L"InstallLocation", location.c_str());
        wchar_t path[kQzEvernotePathSize] = {};
        EXPECT_TRUE(FindEvernoteScriptTool(path));
        EXPECT_EQ(path, tool);
    }
    // No reset here: the answer is the kept one, and the fresh buffer must still be filled from
    // it.
    wchar_t again[kQzEvernotePathSize] = {};
    EXPECT_TRUE(FindEvernoteScriptTool(again));
    EXPECT_EQ(again, tool) << "later calls fill the buffer too";
    EXPECT_TRUE(FindEvernoteScriptTool(nullptr));
}

TEST_F(Evernote, ClientEntryNamesTheToolBesideTheClientWhetherOrNotItIsThere)
{
    // The second pass has a client but no tool and still succeeds, because for this entry the
    // client's existence decides and the tool's path is derived from its folder. An
    // InstallLocation is held to more: there the tool must be an executable file.
    for (const bool installed : {true, false}) {
        QzResetEvernoteProbe();
        const std::string folder = installed ? "client" : "bare client";
        if (installed) InstallTool(folder);
        scratch.Write(folder + "/evernote.exe", "");
        // The empty value name addresses the default value of the key, where App Paths keeps the
        // program's path.
        ScratchRegistry::SetMachineString(kAppPaths, L"", scratch.Wide(folder + "/evernote.exe").c_str());
        wchar_t path[kQzEvernotePathSize] = {};
        EXPECT_TRUE(FindEvernoteScriptTool(path)) << folder;
        EXPECT_EQ(path, scratch.Wide(folder + "/ENScript.exe"));
    }
}

TEST_F(Evernote, ClientEntryToAMissingProgramSettlesTheAnswer)
{
    InstallTool("Evernote");
    // This location alone would lead to a working tool; the client entry set next takes precedence
    // and turns the answer to absent.
    ScratchRegistry::SetMachineString(kUninstall, L"InstallLocation", scratch.Wide("Evernote").c_str());
    ScratchRegistry::SetMachineString(kAppPaths, L"", scratch.Wide("gone/Evernote.exe").c_str());
    EXPECT_FALSE(FindEvernoteScriptTool(nullptr));
    ScratchRegistry::SetMachineString(kAppPaths, L"", L"");
    EXPECT_FALSE(FindEvernoteScriptTool(nullptr)) << "the answer is kept";
}

TEST_F(Evernote, ALocationWithoutAnExecutableToolIsAbsent)
{
    scratch.Write("Evernote/ENScript.exe", "not executable");
    fs::permissions(scratch.Path() / "Evernote/ENScript.exe", fs::perms::owner_read);
    ScratchRegistry::SetMachineString(kUninstall, L"InstallLocation", scratch.Wide("Evernote").c_str());
    EXPECT_FALSE(FindEvernoteScriptTool(nullptr));
    QzResetEvernoteProbe();
    // Folders normally carry the execute permission, so a test of that permission alone would
    // accept this one.
    fs::create_directories(scratch.Path() / "Other/ENScript.exe");
    ScratchRegistry::SetMachineString(kUninstall, L"InstallLocation", scratch.Wide("Other").c_str());
    EXPECT_FALSE(FindEvernoteScriptTool(nullptr)) << "a folder is no tool";
}

}  // namespace
