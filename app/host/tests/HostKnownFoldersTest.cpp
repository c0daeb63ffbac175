// Special folders placed in XDG places under a scratch root, the special-file entries and the
// selection-handle hit test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/CVxAVGeneral.h"
#include "host/CVxAVKnownFolders.h"
#include "HostCore.h"
#include "NativePath.h"
#include "ScratchHome.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

namespace fs = std::filesystem;

namespace {

// Two numbers, a category and a folder, are turned into a path below a scratch root, so that the
// tests can compare paths and look at the disk. Acquire goes through the host table as a plug-in
// would, while other tests call CVxAVKnownFolders directly. The result codes seen here are 0 for
// success, 1 for a pair that is not known and 2 for something that does not exist on disk. Path
// names handed out by an entry must be released, which the core's count of live path names checks.
// The last test is separate and covers the hit test for selection handles.
class KnownFolders : public ::testing::Test {
protected:
    void SetUp() override { core.Reset(); }

    // The folder's path as the entry hands it out, with its result; the path name is released.
    std::pair<ASInt32, fs::path> Acquire(ASInt32 category, ASInt32 folder, ASBool create)
    {
        ASFileSys fileSys = nullptr;
        ASPathName pathName = nullptr;
        const ASInt32 result =
            VX_ENTRY(gZevaDoriHFT, AVAcquireSpecialFolderPathName_Internal)(category, folder, create, &fileSys, &pathName);
        // The text has to be read before the path name is released; a call that hands out no path
        // name gives an empty path.
        fs::path path = pathName ? vx::NativePath::ToPath(core.PathText(pathName)) : fs::path();
        if (pathName) VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, pathName);
        return {result, path};
    }

    ScratchHome scratch;
    HostCore& core = HostCore::Started();
};

TEST_F(KnownFolders, TheTableLeadsIntoTheXdgPlaces)
{
    const fs::path user = scratch.UserData() / "Velox/Zenit/9.0";
    const fs::path common = scratch.CommonData() / "Velox/Zenit/9.0";
    struct Case {
        ASInt32 category, folder;
        fs::path expected;
    };
    // Category 0 leads to the user's data and 1 to the common data. Thus {0, 2} becomes the user's
    // Velox/Zenit/9.0/Preferences, while folders 13 and 24 lie outside the folder of the program
    // version, and folder 4 is the documents folder itself.
    const Case cases[] = {
        {0, 0, user},
        {0, 2, user / "Preferences"},
        {0, 5, user / "JavaScripts"},
        {0, 22, user / "Watermarks and Backgrounds"},
        {0, 23, user / "Internet"},
        {1, 7, common / "Dictionaries"},
        {1, 27, common / "Lang"},
        {1, 13, scratch.CommonData() / "Velox/Resource"},
        {1, 24, scratch.CommonData() / "Velox/Resource/ColorProfiles"},
        {0, 4, scratch.Documents()},
    };
    for (const Case& c : cases) {
        std::wstring path;
        EXPECT_EQ(CVxAVKnownFolders::FolderPath(c.category, c.folder, false, path), 0) << c.folder;
        EXPECT_EQ(vx::NativePath::ToPath(path), c.expected) << c.category << "/" << c.folder;
    }
    std::wstring temp;
    ASSERT_EQ(CVxAVKnownFolders::FolderPath(0, 11, false, temp), 0);
    // The last part of the temporary folder's name is left open, so only its parent is compared.
    EXPECT_EQ(vx::NativePath::ToPath(temp).parent_path(), scratch.Temp());
    // The mask keeps the permission bits alone; the result must be full access for the owner and
    // none for group or others.
    EXPECT_EQ(fs::status(vx::NativePath::ToPath(temp)).permissions() & fs::perms::all, fs::perms::owner_all);
}

// Without $XDG_DOCUMENTS_DIR the documents folder is the one the desktop's folder list names, in the
// user's language.
TEST_F(KnownFolders, TheDocumentsFolderIsTheOneTheDesktopNames)
{
    scratch.Folder().SetVariable("HOME", scratch.Path().string());
    scratch.Folder().SetVariable("XDG_CONFIG_HOME", (scratch.Path() / "config").string());
    // If it stayed set, the variable would be used and the folder list never read.
    unsetenv("XDG_DOCUMENTS_DIR");
    // The name contains $HOME, a space and a letter outside ASCII, so expansion, quoting and
    // conversion are tested together.
    scratch.Folder().Write("config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente \u00E9\"\n");
    std::wstring documents;
    ASSERT_EQ(CVxAVKnownFolders::FolderPath(0, 4, false, documents), 0);
    EXPECT_EQ(vx::NativePath::ToPath(documents), scratch.Path() / "Dokumente \u00E9");
}

TEST_F(KnownFolders, UnknownCategoriesAndFoldersGiveOne)
{
    // Being known in one category is not enough: folder 23 is found in category 0 above but not in
    // 1, and folder 4 in category 0 but not in 2. Categories 3 and -1 do not exist at all.
    for (auto [category, folder] : {std::pair{1, 23}, {0, 8}, {3, 0}, {-1, 0}, {0, 28}, {2, 4}, {0, 30}}) {
        std::wstring path;
        EXPECT_EQ(CVxAVKnownFolders::FolderPath(category, folder, false, path), 1) << category << "/" << folder;
    }
}

TEST_F(KnownFolders, TheFolderIsMadeOnRequestAndReportedMissingOtherwise)
{
    auto [missing, path] = Acquire(0, 0, 0);
    EXPECT_EQ(missing, 2);
    // The path is handed out even with result 2, so a caller can learn where the folder would be.
    EXPECT_EQ(path, scratch.UserData() / "Velox/Zenit/9.0");
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(Acquire(0, 0, 1).first, 0);
    EXPECT_TRUE(fs::is_directory(path));
    // Asking again for a folder that is already there is a success, not an error.
    EXPECT_EQ(Acquire(0, 0, 1).first, 0);
    EXPECT_EQ(Acquire(1, 23, 1).first, 1);
    EXPECT_EQ(core.livePathNames, 0);
}

TEST_F(KnownFolders, NullOutputsRaiseABadParameter)
{
    ASPathName pathName = nullptr;
    auto entry = VX_ENTRY(gZevaDoriHFT, AVAcquireSpecialFolderPathName_Internal);
    EXPECT_EQ(RaisedCode([&] { entry(0, 0, 0, nullptr, &pathName); }), kVxErrBadParameter);
}

TEST_F(KnownFolders, TheFileEntriesNameTheFileAndSayWhetherItExists)
{
    ASFileSys fileSys = nullptr;
    ASPathName pathName = nullptr;
    auto entry = VX_ENTRY(gZevaDoriHFT, AVAcquireSpecialFilePathName_Internal);
    EXPECT_EQ(entry(0, 0, "VeloxPDFHistory.dat", &fileSys, &pathName), 2);
    const fs::path file = scratch.UserData() / "Velox/Zenit/9.0/VeloxPDFHistory.dat";
    ASSERT_NE(pathName, nullptr);
    EXPECT_EQ(vx::NativePath::ToPath(core.PathText(pathName)), file);
    VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, pathName);

    // The unnamed stream is closed at the end of the statement, so the file exists for the next
    // call. A stream creates no folders, so the folder has to exist by now.
    std::ofstream(file) << "history";
    EXPECT_EQ(entry(0, 0, "VeloxPDFHistory.dat", &fileSys, &pathName), 0);
    VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, pathName);
    // A name with a leading separator is still a file of the folder.
    EXPECT_EQ(entry(0, 0, "/VeloxPDFHistory.dat", &fileSys, &pathName), 0);
    // Joining with the path operator alone would let a name with a leading separator replace the
    // folder; the result must be the same file as before.
    EXPECT_EQ(vx::NativePath::ToPath(core.PathText(pathName)), file);
    VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, pathName);
    // Result 1 comes without a path name, so there is nothing to release and the live count must
    // still be 0.
    EXPECT_EQ(entry(0, 8, "x", &fileSys, &pathName), 1);
    EXPECT_EQ(core.livePathNames, 0);
}

TEST_F(KnownFolders, ThePreviousVersionIsTheNewestOlderFolderThatExists)
{
    const std::wstring user = vx::NativePath::FromPath(scratch.UserData());
    // With no older folder on disk the answer falls back to the version just before, 9 - 1 = 8.
    EXPECT_EQ(CVxAVKnownFolders::PreviousMajor(user, 9), 8);
    // Version 7 is found under another folder name than version 8 below, so the search has to know
    // both names.
    fs::create_directories(scratch.UserData() / "Velox PDF/Zenithal/7.0");
    EXPECT_EQ(CVxAVKnownFolders::PreviousMajor(user, 9), 7);
    fs::create_directories(scratch.UserData() / "Velox/Zenit/8.0");
    EXPECT_EQ(CVxAVKnownFolders::PreviousMajor(user, 9), 8);
    // The same major version gives two paths: the category for previous versions picks the older
    // folder name, the user category the current one.
    EXPECT_EQ(CVxAVKnownFolders::ProgramFolder(kAVCategoryUserPrevious, 7), L"Velox PDF/Zenithal/7.0");
    EXPECT_EQ(CVxAVKnownFolders::ProgramFolder(kAVCategoryUser, 7), L"Velox/Zenit/7.0");
}

TEST(HandleHitTest, CornersFirstMiddlesOnRequestAndHalfOpenEdges)
{
    const AVDevRect rect{100, 100, 300, 200};  // grown to 98, 98, 302, 202
    struct Case {
        ASInt32 x, y;
        ASBool mid;
        ASInt32 part;
    };
    // With mid 0, the point (200, 202) hits no handle, and since y 202 is the grown edge it is
    // outside the body too, giving -1; with mid 1 it is part 7. (301, 201) lies inside the grown
    // rectangle but near a corner, and the corner wins with 3. (200, 150) is plain body, 0.
    const Case cases[] = {
        {98, 202, 0, 4}, {302, 202, 0, 3}, {98, 98, 0, 1}, {302, 98, 0, 2},
        {200, 202, 1, 7}, {200, 98, 1, 5}, {302, 150, 1, 6}, {98, 150, 1, 8},
        {200, 202, 0, -1}, {200, 150, 0, 0}, {301, 201, 0, 3}, {320, 150, 0, -1},
        {309, 150, 0, -1}, {150, 210, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AVRectHandleHitTest_Internal(&rect, c.mid, c.x, c.y), c.part) << c.x << "," << c.y;
}

}  // namespace
