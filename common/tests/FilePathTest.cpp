/*
 * Checks path objects, folder searches and file URIs, mostly against real files in a scratch
 * folder. Most tests share a fixture that empties the error log first; a call that should fail is
 * followed at once by a look at the log's newest entry, so the order of call and check matters.
 * The paths such as /a/b.txt are only text: those tests create no file for them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "Files/CQzFileFind.h"
#include "Files/CQzFilePath.h"
#include "Files/FileUri.h"
#include "LibraryCore.h"
#include "ScratchFolder.h"
#include "Utilities/CQzError.h"
#include "VxTestPdf.h"
#include "tables/PDModelTable.h"

namespace fs = std::filesystem;

namespace {

class FilePath : public ::testing::Test {
protected:
    void SetUp() override { QzErrorLog().Clear(); }
    // The newest entry is the last one; 0 stands for an empty log. An older failure's number stays
    // visible until another is logged, so read it straight after the call under test.
    int LastMessage() const
    {
        const int count = QzErrorLog().GetCount();
        return count ? QzErrorLog().GetAt(count - 1)->messageId : 0;
    }
    CQzFilePath In(const std::string& relative) const { return CQzFilePath(scratch.Wide(relative).c_str()); }

    LibraryCore core;
    ScratchFolder scratch;
};

// A name's bytes reach the address as they are, each outside ASCII's unreserved ones escaped.
TEST(FileUri, EscapesEveryByteButTheUnreservedOnes)
{
    // Escaping works on bytes, not characters: é in UTF-8 gives %C3%A9, while the single byte E9
    // gives %E9. In new cases, keep a hex escape from being followed by a hex digit, which C++
    // would read as part of it.
    const std::pair<std::string, std::string> cases[] = {
        {"/home/a b/it's-100%.pdf", "file:///home/a%20b/it%27s-100%25.pdf"},
        {"/d/\xC3\xA9t\xC3\xA9.pdf", "file:///d/%C3%A9t%C3%A9.pdf"},
        {"/d/caf\xE9~_1.pdf", "file:///d/caf%E9~_1.pdf"},
    };
    for (const auto& [path, uri] : cases) EXPECT_EQ(FileUri::Of(path), uri) << path;
}

TEST_F(FilePath, PathLengthLimit)
{
    // 259 characters are the most a path holds. One more is refused, and the object ends up empty
    // instead of keeping its old or a shortened path.
    const std::wstring longest(259, L'a');
    CQzFilePath longPath(longest.c_str());
    EXPECT_EQ(longPath.GetPath(), longest);
    EXPECT_FALSE(longPath.CopyPath(std::wstring(260, L'b').c_str()));
    EXPECT_TRUE(longPath.IsEmpty());
    EXPECT_EQ(LastMessage(), 18031);
}

TEST_F(FilePath, TypesByExtension)
{
    struct Case {
        const wchar_t* path;
        QzFileType type;
    };
    // Letter case is ignored, a name without an extension counts as a folder, and an unlisted
    // extension gives kQzFileOther.
    for (const Case& test : {Case{L"/x/new", kQzFileFolder}, Case{L"/x/a.Pdf", kQzFilePDF},
                             Case{L"/x/a.tiff", kQzFileTIFF}, Case{L"/x/a.jpeg", kQzFileJPEG},
                             Case{L"/x/a.doc", kQzFileOther}, Case{L"/x/d.dic", kQzFileDictionary}}) {
        QzFileType type = kQzFileOther;
        EXPECT_TRUE(CQzFilePath(test.path).GetFileType(type));
        EXPECT_EQ(type, test.type) << CQzFilePath(test.path).GetAnsiPath();
    }
    CQzFilePath image(L"/a/b.png");
    // Setting a type rewrites the path: b.png gets the extension .JPG, while the folder type drops
    // .txt and ends the path with a slash.
    EXPECT_TRUE(image.SetFileType(kQzFileJPEG));
    EXPECT_STREQ(image.GetPath(), L"/a/b.JPG");
    CQzFilePath folder(L"/a/b.txt");
    EXPECT_TRUE(folder.SetFileType(kQzFileFolder));
    EXPECT_STREQ(folder.GetPath(), L"/a/b/");
    EXPECT_FALSE(folder.SetFileType(static_cast<QzFileType>(20)));
    EXPECT_EQ(LastMessage(), 18030);
}

TEST_F(FilePath, NamesParentsAndAppending)
{
    CQzFilePath parent;
    EXPECT_TRUE(CQzFilePath(L"/a/b/").GetParentFolder(parent));
    EXPECT_STREQ(parent.GetPath(), L"/a/");
    EXPECT_FALSE(CQzFilePath(L"/").GetParentFolder(parent));
    EXPECT_EQ(LastMessage(), 18033);

    wchar_t text[kQzMaxPath];
    EXPECT_TRUE(CQzFilePath(L"/a/folder/").GetFileName(text));
    EXPECT_STREQ(text, L"folder");
    EXPECT_TRUE(CQzFilePath(L"/a/r.pdf").GetExtension(text));
    EXPECT_STREQ(text, L".pdf");

    CQzFilePath file(L"/a/r.pdf");
    // Only the last part of the given path is used, so /elsewhere has no effect. AppendPath then
    // replaces the file name too: s.txt gives way to sub/t.log.
    EXPECT_TRUE(file.SetFileName(L"/elsewhere/s.txt"));
    EXPECT_STREQ(file.GetPath(), L"/a/s.txt");
    file.AppendPath(L"sub/t.log");
    EXPECT_STREQ(file.GetPath(), L"/a/sub/t.log");

    CQzFilePath full;
    EXPECT_TRUE(CQzFilePath(L"/a/./b/../c").GetFullPath(full));
    EXPECT_STREQ(full.GetPath(), L"/a/c");
}

TEST_F(FilePath, UniqueNamesSkipExistingOnes)
{
    scratch.Write("report.pdf", "");
    scratch.Write("report_1.pdf", "");
    CQzFilePath unique;
    EXPECT_TRUE(In("report.pdf").MakeUniquePath(unique));
    EXPECT_EQ(unique.GetPath(), scratch.Wide("report_2.pdf"));

    fs::create_directory(scratch.Path() / "part_1");
    // Nothing named part exists, yet the answer is part_2 and not part: a folder gets a number
    // even when its plain name is free. The trailing slash is dropped.
    EXPECT_TRUE(In("part/").MakeUniquePath(unique));
    EXPECT_EQ(unique.GetPath(), scratch.Wide("part_2"));
}

TEST_F(FilePath, SamePathAfterNormalising)
{
    fs::create_directory(scratch.Path() / "A");
    fs::create_directory_symlink(scratch.Path() / "A", scratch.Path() / "link");
    // x does not exist, so the dots must be worked out without looking for it; the next check
    // needs the link followed on disk.
    EXPECT_TRUE(In("A/").IsSamePath(In("x/../A")));
    EXPECT_TRUE(In("link").IsSamePath(In("A")));
    EXPECT_FALSE(In("a").IsSamePath(In("A"))) << "names are case-sensitive here";
}

TEST_F(FilePath, TemporaryFilesArePrivateAndUnique)
{
    CQzFilePath folder, first, second;
    ASSERT_TRUE(folder.MakeTempPath(0));
    struct stat info;
    // lstat does not follow links, so a link to a folder would fail the directory check.
    ASSERT_EQ(lstat(folder.GetAnsiPath(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_TRUE(first.MakeTempPath(1));
    ASSERT_TRUE(second.MakeTempPath(1));
    // The file is already on disk when MakeTempPath returns, which keeps its name taken for the
    // second call and leaves the test to delete both.
    EXPECT_TRUE(first.Exists());
    EXPECT_FALSE(first.IsSamePath(second));
    wchar_t name[kQzMaxPath];
    ASSERT_TRUE(first.GetFileName(name));
    EXPECT_EQ(std::wstring(name).substr(0, 3), L"Vlx");
    EXPECT_TRUE(first.Delete(false, false));
    EXPECT_TRUE(second.Delete(false, false));
    EXPECT_FALSE(folder.MakeTempPath(2));
    EXPECT_EQ(LastMessage(), 18036);
}

TEST_F(FilePath, RecursiveDeleteRemovesLinksNotTheirTargets)
{
    scratch.Write("keep/precious.txt", "data");
    scratch.Write("tree/a/b.txt", "b");
    // The link leads out of the tree. Deletion has to remove the link itself; following it would
    // empty keep, which the last check would show.
    fs::create_directory_symlink(scratch.Path() / "keep", scratch.Path() / "tree/a/link");
    CQzFilePath tree = In("tree");
    EXPECT_FALSE(CQzFilePath(In("tree")).Delete(false, false)) << "a full folder needs recursion";
    EXPECT_EQ(LastMessage(), 18045);
    EXPECT_TRUE(tree.Delete(true, false));
    EXPECT_FALSE(fs::exists(scratch.Path() / "tree"));
    EXPECT_EQ(scratch.Read("keep/precious.txt"), "data");
}

TEST_F(FilePath, DeleteStopsAtAnEntryItCannotHandle)
{
    // A name that does not fit a path object cannot be deleted through one.
    const std::string longName(250, 'n');
    // The file system accepts 250 characters as a name, but "/full/" brings that to 256, and the
    // scratch folder's own path takes it past the limit of 259.
    scratch.Write("full/" + longName, "");
    scratch.Write("full/z.txt", "");
    CQzFilePath folder = In("full");
    // With the second flag set, the failure does not end the work: z.txt still goes, the folder
    // stays because it is not empty, and the result is false.
    EXPECT_FALSE(folder.Delete(true, true));
    EXPECT_TRUE(fs::exists(scratch.Path() / "full"));
    EXPECT_FALSE(fs::exists(scratch.Path() / "full/z.txt")) << "continueOnError goes on after the failure";
    EXPECT_EQ(QzErrorLog().GetAt(QzErrorLog().GetCount() - 1)->severity, kQzSeverityWarning);
    EXPECT_EQ(LastMessage(), 18046);
    EXPECT_FALSE(CQzFilePath(In("missing")).Delete(true, false));
    EXPECT_EQ(LastMessage(), 18030);
}

TEST_F(FilePath, RecursiveCopyKeepsLinksAsLinks)
{
    scratch.Write("outside/secret.txt", "secret");
    scratch.Write("src/a.txt", "A");
    scratch.Write("src/sub/b.txt", "B");
    fs::create_directory_symlink(scratch.Path() / "outside", scratch.Path() / "src/sub/link");
    fs::create_directory(scratch.Path() / "dst");
    // Copying into an existing folder creates src inside it. The link is made anew with the same
    // target, so nothing from outside is duplicated.
    EXPECT_TRUE(In("src").CopyTo(In("dst"), false, true, false));
    EXPECT_EQ(scratch.Read("dst/src/a.txt"), "A");
    EXPECT_EQ(scratch.Read("dst/src/sub/b.txt"), "B");
    EXPECT_TRUE(fs::is_symlink(scratch.Path() / "dst/src/sub/link"));
    EXPECT_EQ(fs::read_symlink(scratch.Path() / "dst/src/sub/link"), scratch.Path() / "outside");

    // The first flag allows overwriting. The source is changed before the second attempt, so that
    // A2 in the target proves a new copy was made.
    EXPECT_FALSE(In("src/a.txt").CopyTo(In("dst/src"), false, false, false)) << "no overwrite";
    EXPECT_EQ(LastMessage(), 18042);
    scratch.Write("src/a.txt", "A2");
    EXPECT_TRUE(In("src/a.txt").CopyTo(In("dst/src"), true, false, false));
    EXPECT_EQ(scratch.Read("dst/src/a.txt"), "A2");
    // src/sub lies inside src, so a recursive copy would meet its own output.
    EXPECT_FALSE(In("src").CopyTo(In("src/sub"), false, true, false)) << "a folder is not copied into itself";
}

TEST_F(FilePath, ReadOnlyFlag)
{
    scratch.Write("r.txt", "");
    CQzFilePath file = In("r.txt");
    EXPECT_TRUE(file.SetReadOnly(true));
    EXPECT_EQ(fs::status(scratch.Path() / "r.txt").permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_TRUE(file.SetReadOnly(false));
    EXPECT_NE(fs::status(scratch.Path() / "r.txt").permissions() & fs::perms::owner_write, fs::perms::none);
}

TEST_F(FilePath, CorePathNamesRoundTrip)
{
    CQzFilePath filePath(L"/docs/\u00FCber.pdf");
    // Implicit conversion gives the core path name, and the constructor below turns it back; ü
    // shows that characters outside ASCII survive both ways.
    ASPathName pathName = filePath;
    ASSERT_NE(pathName, nullptr);
    const CQzFilePath back(pathName);
    EXPECT_STREQ(back.GetPath(), L"/docs/\u00FCber.pdf");
    CQzFilePath broken;
    // The cast selects the assignment from a core path name, as a PDDoc can be assigned too. A
    // null one empties the object and leaves one guard block naming the operator.
    broken = static_cast<ASPathName>(nullptr);
    EXPECT_TRUE(broken.IsEmpty());
    EXPECT_EQ(LastMessage(), 18031);
    ASSERT_EQ(LibraryCore::GuardBlocks().size(), 1u);
    EXPECT_NE(LibraryCore::GuardBlocks()[0].find("File: Files\\CQzFilePath\nFunction: CQzFilePath::operator =\n"),
              std::string::npos);
    EXPECT_EQ(core.LiveTexts(), 0);
}

TEST_F(FilePath, PathOfACoreDocument)
{
    ASSERT_TRUE(vxtest::WriteTextPdf(scratch.File("a.pdf"), {"A"}));
    CQzFilePath filePath;
    PDDoc opened = LibraryCore::Open(scratch.File("a.pdf"));
    // Assigning a document takes its file's path, so this comes before the close.
    filePath = opened;
    EXPECT_EQ(std::wstring(filePath.GetPath()), scratch.Wide("a.pdf"));
    VX_ENTRY(gPDModelHFT, PDModel_DocClose)(opened);
    filePath = core.NewDoc();  // not saved yet: no file
    EXPECT_TRUE(filePath.IsEmpty());
    EXPECT_EQ(LastMessage(), 18031);
    ASSERT_EQ(LibraryCore::GuardBlocks().size(), 1u);
    EXPECT_NE(LibraryCore::GuardBlocks()[0].find("Exception handled: 0x30000001\n"), std::string::npos);
}

TEST_F(FilePath, NamesThatAreNotUtf8AreFoundAndKeptByteForByte)
{
    // A lone E9 byte is not valid UTF-8. The name must come back unchanged both from SetAnsiPath
    // and from a folder search, or the file could not be reached again.
    const std::string latin1 = "caf\xE9.txt";
    scratch.Write(latin1, "x");
    const std::string bytes = (scratch.Path() / latin1).string();
    CQzFilePath named;
    ASSERT_TRUE(named.SetAnsiPath(bytes.c_str()));
    EXPECT_EQ(named.GetAnsiPath(), bytes);
    EXPECT_TRUE(named.Exists());

    CQzFileFind find;
    ASSERT_TRUE(find.FindFirst(In("")));
    std::set<std::string> found;
    CQzFilePath entry;
    while (find.FindNext(entry)) found.insert(entry.GetAnsiPath());
    EXPECT_EQ(found.count(bytes), 1u);
}

TEST_F(FilePath, FindListsDotEntriesAndEnds)
{
    fs::create_directory(scratch.Path() / "empty");
    CQzFileFind find;
    ASSERT_TRUE(find.FindFirst(In("empty")));
    // A search already under way refuses a second start and carries on undisturbed, as the loop
    // below still gets its entries.
    EXPECT_FALSE(find.FindFirst(In("empty")));
    std::set<std::wstring> names;
    CQzFilePath entry;
    while (find.FindNext(entry)) {
        wchar_t name[kQzMaxPath];
        entry.GetFileName(name);
        names.insert(name);
    }
    EXPECT_EQ(names, (std::set<std::wstring>{L".", L".."}));
    // Reaching the end does not close the search: FindNext keeps returning false, the first Close
    // succeeds, and the next has nothing left to close.
    EXPECT_FALSE(find.FindNext(entry));
    EXPECT_TRUE(find.Close());
    EXPECT_FALSE(find.Close());
}

}  // namespace
