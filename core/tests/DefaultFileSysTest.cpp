/*
 * Exercises the default file system of the core in two ways: through the exported AS entries and,
 * for names, sameness, foreign paths and reopening, through the procedures in the record that the
 * handle points to. The fixture looks up the tables, gets the file system and makes a scratch
 * folder; the tests then build path names from text, open files with them and release both. Two
 * ways of failing are kept apart: some calls return an error code, others raise one, which
 * RaisedCode catches. A null file system is passed in many calls and has to act as the default
 * one.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <string>

#include "CoreSession.h"
#include "VxErrors.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/PDModelTable.h"

class DefaultFileSys : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The ASExtra table has to be found before TextOf runs, because the text calls there go
        // through this cell.
        asExtra = session.Lookup("ASExtra");
        fileSys = VX_ENTRY(session.as, AS_GetDefaultFileSys)();
        folder = CoreSession::Folder() + "/default-fs";
        std::filesystem::create_directories(folder);
    }

    // Takes the path as a byte string and gives a name the caller owns; the tests hand it back
    // through Release.
    ASPathName PathName(const std::string& path)
    {
        return VX_ENTRY(session.as, AS_FileSysCreatePathName)(nullptr, session.AtomOf("Cstring"), path.c_str(), nullptr);
    }
    void Release(ASPathName pathName) { VX_ENTRY(session.as, AS_FileSysReleasePathName)(nullptr, pathName); }

    ASFile Open(ASPathName pathName, ASInt32 mode)
    {
        ASFile file = nullptr;
        // EXPECT rather than ASSERT, since an ASSERT cannot stand in a function that returns a
        // value. After a failed open the test therefore goes on with whatever handle is in file,
        // null if the call left it alone.
        EXPECT_EQ(VX_ENTRY(session.as, AS_FileSysOpenFile64)(fileSys, pathName, mode, &file), 0);
        return file;
    }

    // Works for any entry that writes a path's text into an ASText. The characters are copied into
    // the result before the text is destroyed, so nothing returned points into freed memory.
    std::wstring TextOf(ASErrorCode (*proc)(ASFileSys, ASPathName, ASText), ASPathName pathName)
    {
        ASText text = VX_ENTRY(asExtra, ASExtra_TextNew)();
        EXPECT_EQ(proc(nullptr, pathName, text), 0);
        std::wstring result = VX_ENTRY(asExtra, ASExtra_TextGetUnicode)(text);
        VX_ENTRY(asExtra, ASExtra_TextDestroy)(text);
        return result;
    }

    CoreSession session;
    HFTCell asExtra;
    ASFileSys fileSys = nullptr;
    std::string folder;
};

TEST_F(DefaultFileSys, PathNamesGiveTheirTextsInEveryForm)
{
    const std::string path = "/home/anna/Über uns/Bericht 2.pdf";
    const std::wstring wide = L"/home/anna/Über uns/Bericht 2.pdf";
    ASPathName fromC = PathName(path);
    ASPathName fromW =
        VX_ENTRY(session.as, AS_FileSysCreatePathName)(nullptr, session.AtomOf("Wstring"), wide.c_str(), nullptr);
    ASPathName copy = VX_ENTRY(session.as, AS_FileSysCopyPathName)(fileSys, fromW);

    // The byte form, the wide form and the copy must be indistinguishable from here on, whichever
    // way the name was made.
    for (ASPathName pathName : {fromC, fromW, copy}) {
        EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(pathName)), wide) << "the name is its wide path";
        char* display = VX_ENTRY(session.as, AS_FileSysDisplayStringFromPath)(fileSys, pathName);
        EXPECT_EQ(std::string(display), path);
        // The display string is a block of its own that the caller frees with AS_MemFree; the path
        // name stays valid after that.
        VX_ENTRY(session.as, AS_MemFree)(display);
        EXPECT_EQ(TextOf(VX_ENTRY(session.as, AS_FileSysDisplayASTextFromPath), pathName), wide);
        EXPECT_EQ(TextOf(VX_ENTRY(session.as, AS_FileSysGetNameAsASText), pathName), L"Bericht 2.pdf");
    }

    ASPlatformPath platformPath = nullptr;
    // The type atom chooses the character width of the text that AS_PlatformPathGetText gives
    // back, so the cast has to match it: wchar_t for Wstring, char for Cstring.
    ASSERT_EQ(VX_ENTRY(session.as, AS_FileSysAcquirePlatformPath)(fileSys, fromC, session.AtomOf("Wstring"), &platformPath), 0);
    EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(VX_ENTRY(session.as, AS_PlatformPathGetText)(platformPath))), wide);
    VX_ENTRY(session.as, AS_FileSysReleasePlatformPath)(fileSys, platformPath);
    ASSERT_EQ(VX_ENTRY(session.as, AS_FileSysAcquirePlatformPath)(fileSys, fromC, session.AtomOf("Cstring"), &platformPath), 0);
    EXPECT_STREQ(static_cast<const char*>(VX_ENTRY(session.as, AS_PlatformPathGetText)(platformPath)), path.c_str());
    VX_ENTRY(session.as, AS_FileSysReleasePlatformPath)(fileSys, platformPath);
    // The variable still holds the handle just given back. A second release must raise an error
    // rather than free the same thing again.
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.as, AS_FileSysReleasePlatformPath)(fileSys, platformPath); }),
              kVxErrBadParameter) << "released twice";

    for (ASPathName pathName : {fromC, fromW, copy}) Release(pathName);
}

TEST_F(DefaultFileSys, BytesThatAreNotUtf8SurviveTheWayThroughAPathName)
{
    // In UTF-8 the byte E9 opens a sequence of three bytes, but here the letter t and then the dot
    // follow it, so neither E9 can be decoded. The wide form of the name must still carry the byte
    // in a way that turns back into the same E9.
    const std::string path = folder + "/latin1-\xE9t\xE9.txt";
    ASPathName pathName = PathName(path);
    char* display = VX_ENTRY(session.as, AS_FileSysDisplayStringFromPath)(fileSys, pathName);
    EXPECT_EQ(std::string(display), path);
    VX_ENTRY(session.as, AS_MemFree)(display);
    ASFile file = Open(pathName, kASFileModeWriteCreate);
    VX_ENTRY(session.as, AS_FileClose)(file);
    // Looks for the file by the original bytes, which shows that the name reached the disk
    // unchanged and not only the display string.
    EXPECT_TRUE(std::filesystem::exists(path));
    Release(pathName);
}

TEST_F(DefaultFileSys, ItemPropertiesAndFoldersWithTheirParents)
{
    ASPathName nested = PathName(folder + "/a/b/c");
    ASFileSysItemPropsRec props;
    // An item that does not exist is no error for this call: it returns 0 and reports the absence
    // in isThere.
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileSysGetItemProps)(nullptr, nested, &props), 0);
    EXPECT_EQ(props.isThere, 0);
    // The last argument decides whether missing parents are made too. With 0 the call fails as a
    // and b do not exist; with 1 it makes the whole chain, and succeeds again when the folder is
    // already there.
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileSysCreateFolder)(nullptr, nested, 0), kVxErrFileNotFound) << "no parents";
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileSysCreateFolder)(nullptr, nested, 1), 0);
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileSysCreateFolder)(nullptr, nested, 1), 0) << "again";
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileSysGetItemProps)(nullptr, nested, &props), 0);
    EXPECT_EQ(props.isThere, 1);
    EXPECT_EQ(props.type, kASFileSysFolder);
    Release(nested);

    std::string pdf = CoreSession::TextPdf("props.pdf", {"A"});
    ASPathName file = PathName(pdf);
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileSysGetItemProps)(nullptr, file, &props), 0);
    EXPECT_EQ(props.type, kASFileSysFile);
    EXPECT_EQ(props.fileSize, static_cast<int64_t>(std::filesystem::file_size(pdf)));
    Release(file);

    // A regular file stands where a folder is needed, which gives kVxErrPathNotFound, while a
    // parent that is merely missing gave kVxErrFileNotFound above.
    ASPathName throughFile = PathName(pdf + "/inner");
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileSysCreateFolder)(nullptr, throughFile, 1), kVxErrPathNotFound);
    ASFileSysItemPropsRec wrongSize;
    // The record carries its own size, and a size the core does not expect is raised as an error
    // before the path matters.
    wrongSize.size = 88;
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.as, AS_FileSysGetItemProps)(nullptr, throughFile, &wrongSize); }),
              kVxErrBadRecord);
    Release(throughFile);
}

TEST_F(DefaultFileSys, FilesKeepSixtyFourBitPositionsAndModesKeepOrEmpty)
{
    ASPathName pathName = PathName(folder + "/big.bin");
    ASFile file = Open(pathName, kASFileModeWriteCreate);
    // The value is 5368709123. The shift needs a 64-bit operand, as 5 << 30 does not fit an int.
    // Cut to 32 bits it would become 1073741827, so a position that lost its upper half anywhere
    // on the way would fail the comparisons below.
    const int64_t far = (int64_t{5} << 30) + 3;  // beyond 4 GiB, a sparse file
    VX_ENTRY(session.as, AS_FileSetPos64)(file, far);
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileWrite)(file, "xyz", 3), 3);
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileGetPos64)(file), far + 3);
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileGetEof64)(file), far + 3);
    // The length 5368709126 does not fit the 32-bit result, and the call must raise an error
    // instead of returning a truncated number.
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.as, AS_FileGetEof)(file); }), kVxErrGeneral) << "no 32-bit length";
    VX_ENTRY(session.as, AS_FileSetPos64)(file, far + 1);
    // Only y and z lie between far + 1 and the end, so a read of three bytes gives two. The zeroed
    // fourth byte and the untouched third one end the string for the comparison.
    char read[4] = {};
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileRead)(file, read, 3), 2);
    EXPECT_STREQ(read, "yz");
    // Shortens the file to four bytes, the length by which the two opens below tell keeping from
    // emptying.
    VX_ENTRY(session.as, AS_FileSetEof64)(file, 4);
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileFlush)(file), 0);
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileClose)(file), 0);

    file = Open(pathName, kASFileWrite);
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileGetEof)(file), 4) << "write without create keeps the bytes";
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileClose)(file), 0);
    file = Open(pathName, kASFileModeWriteCreate);
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileGetEof)(file), 0) << "create empties";
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileClose)(file), 0);
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.as, AS_FileClose)(file); }), kVxErrBadParameter) << "closed twice";
    Release(pathName);
}

TEST_F(DefaultFileSys, OpenFailuresGiveOperatingSystemCodes)
{
    std::string pdf = CoreSession::TextPdf("busy.pdf", {"A"});
    ASPathName busy = PathName(pdf);
    // This handle stays open through the whole loop, because the sharing violation in the table
    // depends on it.
    ASFile writer = Open(busy, kASFileWrite);

    struct Case {
        const char* what;
        std::string path;
        ASInt32 mode;
        ASErrorCode code;
    } cases[] = {
        {"missing", folder + "/missing.pdf", kASFileModeRead, kVxErrFileNotFound},
        {"missing folder", folder + "/none/new.pdf", kASFileModeWriteCreate, kVxErrFileNotFound},
        {"through a file", pdf + "/x", kASFileModeRead, kVxErrPathNotFound},
        {"a folder", folder, kASFileModeRead, kVxErrAccessDenied},
        {"written elsewhere", pdf, kASFileModeRead, kVxErrSharingViolation},
        {"no mode", pdf, 0, kVxErrBadParameter},
    };
    // The row without a mode names the same busy file, yet expects kVxErrBadParameter: a bad mode
    // has to win over the sharing violation.
    for (const Case& c : cases) {
        ASPathName pathName = PathName(c.path);
        // Set to null again in each round, so that the check below notices a failed open that
        // hands out a handle.
        ASFile file = nullptr;
        EXPECT_EQ(VX_ENTRY(session.as, AS_FileSysOpenFile)(nullptr, pathName, c.mode, &file), c.code) << c.what;
        EXPECT_EQ(file, nullptr) << c.what;
        Release(pathName);
    }
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileClose)(writer), 0);
    Release(busy);
}

TEST_F(DefaultFileSys, FileNamesFitTheBufferWithWholeCharacters)
{
    // The handle is a pointer to the record of procedures, which lets the test call them directly,
    // as a client holding the record would.
    auto& record = *static_cast<ASFileSysRec*>(fileSys);
    ASPathName pathName = PathName("/home/anna/Bericht Ü.pdf");
    // The room counts bytes and includes the terminator. The full name takes 14 bytes, as Ü has
    // two, so it needs a room of 15. With 14 the last letter goes. With 10 there is place for nine
    // bytes, but the ninth would be half of Ü, so the name ends after the space.
    const struct {
        ASInt32 room;
        const char* name;
    } cases[] = {{64, "Bericht Ü.pdf"}, {15, "Bericht Ü.pdf"}, {14, "Bericht Ü.pd"}, {10, "Bericht "}, {1, ""}};
    for (const auto& c : cases) {
        char buffer[64];
        // Filled with x so that a terminator that was not written shows up as extra characters.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(record.getName(pathName, buffer, c.room), 0);
        EXPECT_STREQ(buffer, c.name) << c.room;
    }
    char buffer[4];
    // A room of 0 has no place even for the terminator, so it is refused like a null buffer; a
    // room of 1 is the smallest that works.
    EXPECT_EQ(RaisedCode([&] { record.getName(pathName, buffer, 0); }), kVxErrBadParameter);
    EXPECT_EQ(RaisedCode([&] { record.getName(pathName, nullptr, 4); }), kVxErrBadParameter);
    Release(pathName);
}

TEST_F(DefaultFileSys, SameFilesAreFoundThroughLinksAndOtherSpellings)
{
    auto& record = *static_cast<ASFileSysRec*>(fileSys);
    std::string file = CoreSession::TextPdf("same.pdf", {"A"});
    // Holds the same text as same.pdf, so equal content must not be enough to make two files the
    // same.
    std::string other = CoreSession::TextPdf("other.pdf", {"A"});
    std::string link = folder + "/link-to-same.pdf";
    std::filesystem::create_symlink(file, link);
    std::string base = file.substr(0, file.rfind('/'));
    // Existing files are the same when they lead to one file, whether by a link or by a dot in the
    // path. Missing files have nothing on disk to compare, so only the spelling counts:
    // sub/../missing.pdf reduces to missing.pdf although sub is not made here.
    const struct {
        std::string a, b;
        ASBool same;
    } cases[] = {
        {file, link, 1},
        {file, base + "/./same.pdf", 1},
        {file, other, 0},
        {folder + "/missing.pdf", folder + "/sub/../missing.pdf", 1},
        {folder + "/missing.pdf", folder + "/gone.pdf", 0},
    };
    for (const auto& c : cases) {
        ASPathName a = PathName(c.a), b = PathName(c.b);
        EXPECT_EQ(record.isSameFile(0, a, b), c.same) << c.a << " " << c.b;
        Release(a);
        Release(b);
    }
}

namespace {
// The procedure in the record is a plain function pointer without a context argument, so what it
// was given has to be kept in globals.
std::wstring gCreatedText;
Atom gCreatedType = 0;

// Stands in for the createPathName of another file system. The address it returns is only a mark
// to be recognised by the test; it is no real path name and must not be released.
ASPathName RecordCreated(Atom type, const void* pathSpec, const void*)
{
    gCreatedType = type;
    gCreatedText = static_cast<const wchar_t*>(pathSpec);
    return reinterpret_cast<ASPathName>(&gCreatedText);
}
}  // namespace

TEST_F(DefaultFileSys, PathNamesAreMadeInOtherFileSystemsByTheirOwnProcedure)
{
    auto& record = *static_cast<ASFileSysRec*>(fileSys);
    ASPathName pathName = PathName("/srv/Über.pdf");
    // Without a target the result is a name in the default file system itself, an additional one
    // that needs its own release.
    ASPathName copy = record.acquireFileSysPath(pathName, nullptr);
    EXPECT_EQ(TextOf(VX_ENTRY(session.as, AS_FileSysDisplayASTextFromPath), copy), L"/srv/Über.pdf");
    Release(copy);

    ASFileSysRec target;
    target.createPathName = &RecordCreated;
    EXPECT_EQ(record.acquireFileSysPath(pathName, &target), reinterpret_cast<ASPathName>(&gCreatedText));
    EXPECT_EQ(gCreatedText, L"/srv/Über.pdf");
    EXPECT_EQ(gCreatedType, session.AtomOf("Wstring"));
    // Without a procedure to make the name in the target there is nothing to fall back on, so the
    // call raises an error.
    target.createPathName = nullptr;
    EXPECT_EQ(RaisedCode([&] { record.acquireFileSysPath(pathName, &target); }), kVxErrNoFileSysProc);
    Release(pathName);
}

TEST_F(DefaultFileSys, AReopenedFileTakesTheLockOfItsNewModeOrStaysAsItWas)
{
    auto& record = *static_cast<ASFileSysRec*>(fileSys);
    std::string path = folder + "/reopened.txt";
    // The temporary stream is closed at the end of this statement, so the bytes are on file before
    // the opens below.
    std::ofstream(path) << "abc";
    ASPathName pathName = PathName(path);
    MDFile reader = nullptr, other = nullptr;
    ASSERT_EQ(record.open(pathName, kASFileRead, &reader), 0);
    ASSERT_EQ(record.open(pathName, kASFileRead, &other), 0);

    ASErrorCode error = 0;
    // Readers share the file, but a writer needs it alone. The second reader therefore blocks the
    // change of mode, which returns null and puts the cause into error.
    EXPECT_EQ(record.reopen(reader, kASFileRead | kASFileWrite, &error), nullptr);
    EXPECT_EQ(error, kVxErrSharingViolation) << "another reader holds it";
    char byte = 0;
    EXPECT_EQ(record.read(&byte, 1, 1, reader, &error), 1u) << "the old file stays open";

    EXPECT_EQ(record.close(other), 0);
    // On success the returned handle takes the place of reader, and from here on only writer is
    // used and closed.
    MDFile writer = record.reopen(reader, kASFileRead | kASFileWrite, &error);
    ASSERT_NE(writer, nullptr);
    EXPECT_EQ(record.open(pathName, kASFileRead, &other), kVxErrSharingViolation) << "written now";
    // One byte was read before the reopening, so the position is set explicitly. Writing xy over
    // abc then leaves xyc, which also shows that reopening for writing did not empty the file.
    EXPECT_EQ(record.setPos(writer, 0), 0);
    EXPECT_EQ(record.write("xy", 1, 2, writer, &error), 2u);
    EXPECT_EQ(record.close(writer), 0);
    EXPECT_EQ(CoreSession::FileBytes(path), "xyc");
    Release(pathName);
}
