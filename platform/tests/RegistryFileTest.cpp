/*
 * Checks how the store treats its file on disk: damaged, empty, missing, or in a folder that
 * cannot be made. The tests plant raw bytes at the store's own path, then read or write through
 * the store and look at the folder afterwards. Reading leaves a damaged file alone; the first
 * write sets a copy aside before replacing it.
 */
#include <gtest/gtest.h>

#include "RegistryStore.h"
#include "ScratchRegistry.h"

using vx::RegistryRoot;
using vx::RegistryStore;
using vx::RegistryValue;

namespace {

// Finds the copies by ".damaged." in the file name, in no particular order. The folder must exist,
// or the iterator throws.
std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".damaged.") != std::string::npos)
            copies.push_back(entry.path());
    }
    return copies;
}

class RegistryFileTest : public testing::Test {
protected:
    // Declared before m_user, so it is set up before the store is built and destroyed after it.
    ScratchRegistry m_scratch;
    RegistryStore m_user{RegistryRoot::CurrentUser};
};

TEST_F(RegistryFileTest, AnUnreadableFileReadsEmptyAndIsKeptBeforeBeingReplaced)
{
    const std::string garbage = "not a registry\n\x01\x02\x03";
    m_scratch.Folder().Write(m_user.FilePath(), garbage);
    // Reading makes no copy: the damaged file stays in place until something is written.
    EXPECT_TRUE(m_user.EnumSubKeys(L"").empty());
    EXPECT_TRUE(DamagedCopies(m_user.FilePath().parent_path()).empty());

    ASSERT_TRUE(m_user.SetValue(L"A", L"a", RegistryValue::FromDWord(1)));
    const auto copies = DamagedCopies(m_user.FilePath().parent_path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(m_scratch.Folder().Read(copies[0]), garbage);
    EXPECT_EQ(m_user.GetDWord(L"A", L"a"), 1u);

    // The file is sound by now, so a second write must not set aside another copy.
    ASSERT_TRUE(m_user.SetValue(L"A", L"b", RegistryValue::FromDWord(2)));
    EXPECT_EQ(DamagedCopies(m_user.FilePath().parent_path()).size(), 1u);
}

// The store never leaves an empty file: an empty one was cut short, and its settings are lost as a
// damaged file's are. No file at all is a first start.
TEST_F(RegistryFileTest, AnEmptyFileIsDamagedAMissingOneIsNot)
{
    EXPECT_TRUE(m_user.EnumSubKeys(L"").empty());
    EXPECT_FALSE(m_user.FoundDamaged());
    // Writing zero bytes creates the file, so its presence is the one difference from the checks
    // above.
    m_scratch.Folder().Write(m_user.FilePath(), "");
    EXPECT_TRUE(m_user.EnumSubKeys(L"").empty());
    EXPECT_TRUE(m_user.FoundDamaged());
}

TEST_F(RegistryFileTest, ThePartsOfADamagedFileThatReadAreKept)
{
    m_scratch.Folder().Write(m_user.FilePath(), "velox-registry 1\n"
                                         "key \"Keep\"\n"
                                         "value \"a\" dword 1\n"
                                         "value \"b\" dword oops\n");
    // False until a read has loaded the file; the GetDWord below is what brings the damage to
    // light, so the order of these lines matters.
    EXPECT_FALSE(m_user.FoundDamaged());
    EXPECT_EQ(m_user.GetDWord(L"Keep", L"a"), 1u);
    EXPECT_TRUE(m_user.FoundDamaged());
    ASSERT_TRUE(m_user.SetValue(L"Keep", L"c", RegistryValue::FromDWord(3)));
    EXPECT_EQ(m_user.GetDWord(L"Keep", L"a"), 1u);
    EXPECT_EQ(DamagedCopies(m_user.FilePath().parent_path()).size(), 1u);
    // The file is whole again; that its settings came from a damaged one is still known.
    EXPECT_TRUE(m_user.FoundDamaged());
}

TEST_F(RegistryFileTest, AFolderThatCannotBeMadeFailsWritesAndReadsEmpty)
{
    // A regular file stands where a parent folder is needed, so "blocker/roots" cannot be created,
    // whatever the user's permissions.
    m_scratch.Folder().Write("blocker", "a file where a folder should be");
    setenv("VELOX_REGISTRY_DIR", (m_scratch.Folder().Path() / "blocker" / "roots").c_str(), 1);
    // Built after setenv, as the fixture's own store was made under the earlier folder.
    const RegistryStore user(RegistryRoot::CurrentUser);
    EXPECT_FALSE(user.SetValue(L"A", L"a", RegistryValue::FromDWord(1)));
    EXPECT_FALSE(user.CreateKey(L"A"));
    EXPECT_FALSE(user.KeyExists(L"A"));
}

TEST_F(RegistryFileTest, NoTemporaryFilesAreLeftBehind)
{
    for (uint32_t i = 0; i < 5; ++i)
        ASSERT_TRUE(m_user.SetValue(L"A", std::to_wstring(i), RegistryValue::FromDWord(i)));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_user.FilePath().parent_path()))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted before comparing. The lock file is
    // expected to stay.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"current-user.registry", "current-user.registry.lock"}));
}

}  // namespace
