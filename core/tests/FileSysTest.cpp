/*
 * Runs a file system held in memory through the core: it is registered from outside, found by
 * name, and then used to open documents and to read and write files. Each test sits between a
 * registration in SetUp and an unregistration in TearDown, which also checks that open files and
 * path names have all been given back. Core procedures are reached through function tables with
 * VX_ENTRY, and RaisedCode turns an error they raise into a code that can be compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "CoreSession.h"
#include "MemoryFileSys.h"
#include "VxErrors.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"


class RegisteredFileSys : public ::testing::Test {
protected:
    void SetUp() override
    {
        asExtra = session.Lookup("ASExtra");
        // The address of owner is the identity under which the record is registered. Unregistering
        // needs the same pair of owner and record.
        ASSERT_TRUE(VX_ENTRY(session.as, AS_FileSysRegister)(&owner, memory.Handle()));
        memory.files["doc.pdf"] = CoreSession::FileBytes(CoreSession::TextPdf("memory.pdf", {"One", "Two"}));
    }
    void TearDown() override
    {
        // This has to succeed, so a test must leave the record registered when it ends.
        EXPECT_TRUE(VX_ENTRY(session.as, AS_FileSysUnregister)(&owner, memory.Handle()));
        EXPECT_EQ(memory.openFiles, 0) << "a file stayed open";
        EXPECT_EQ(memory.livePathNames, 0) << "a path name stayed";
    }

    ASFileSys Found() { return VX_ENTRY(session.as, AS_FileSysFromName)(session.AtomOf(MemoryFileSys::kName)); }

    // The caller must hand the result to Release, otherwise the livePathNames check in TearDown
    // fails.
    ASPathName PathName(const char* name)
    {
        return VX_ENTRY(session.as, AS_FileSysCreatePathName)(memory.Handle(), session.AtomOf("Cstring"), name, nullptr);
    }

    void Release(ASPathName pathName) { VX_ENTRY(session.as, AS_FileSysReleasePathName)(memory.Handle(), pathName); }

    // Opens doc.pdf through the file system found by name; the path name is released at once.
    PDDoc OpenDocument()
    {
        ASPathName pathName = PathName("doc.pdf");
        PDDoc doc = nullptr;
        // RaisedCode holds the error back so that the path name is released after a failed open
        // too; the code is then thrown again for the caller.
        ASErrorCode code = RaisedCode([&] { doc = VX_ENTRY(session.pdModel, PDModel_DocOpen)(pathName, Found(), nullptr, 1); });
        Release(pathName);
        if (code) throw code;
        return doc;
    }

    // Must stay above memory, which is built from session.core: members are constructed in the
    // order of their declaration and destroyed in reverse.
    CoreSession session;
    HFTCell asExtra;
    MemoryFileSys memory{session.core};
    int owner = 0;
};

TEST_F(RegisteredFileSys, IsFoundByNameBesideTheDefaultAndRegistersOnce)
{
    EXPECT_EQ(Found(), memory.Handle());
    ASFileSys defaultFileSys = VX_ENTRY(session.as, AS_GetDefaultFileSys)();
    Atom defaultName = defaultFileSys->getFileSysName();
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileSysFromName)(defaultName), defaultFileSys);
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileSysFromName)(session.AtomOf("ASFileSysDav")), nullptr);

    EXPECT_FALSE(VX_ENTRY(session.as, AS_FileSysRegister)(&owner, memory.Handle())) << "twice";
    // The copy differs from the accepted record in its address and its size field, and
    // registration has to refuse it.
    ASFileSysRec wrongSize = *memory.Handle();
    wrongSize.size = 268;
    EXPECT_FALSE(VX_ENTRY(session.as, AS_FileSysRegister)(&owner, &wrongSize));
    // Another owner's address must not remove the registration. If it did, the unregistration in
    // TearDown would fail.
    int stranger = 0;
    EXPECT_FALSE(VX_ENTRY(session.as, AS_FileSysUnregister)(&stranger, memory.Handle()));
}

TEST_F(RegisteredFileSys, OpensADocumentAndKeepsItsFileUntilClose)
{
    PDDoc doc = OpenDocument();
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_DocGetNumPages)(doc), 2);
    // The document keeps its file open for as long as it lives; DocClose at the end brings the
    // count back to 0 for TearDown.
    EXPECT_EQ(memory.openFiles, 1);

    ASFile file = VX_ENTRY(session.pdModel, PDModel_DocGetFile)(doc);
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileGetFileSys)(file), memory.Handle());
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileGetEof)(file), static_cast<ASInt32>(memory.files["doc.pdf"].size()));
    MDFile object = nullptr;
    ASFileSys fileSys = nullptr;
    VX_ENTRY(session.as, AS_FileGetPathNameAndFileSys)(file, &object, &fileSys);
    EXPECT_NE(object, nullptr);
    EXPECT_EQ(fileSys, memory.Handle());

    // This path name is separate from the one OpenDocument has already released, and needs a
    // release of its own.
    ASPathName pathName = VX_ENTRY(session.as, AS_FileAcquirePathName)(file);
    ASText text = VX_ENTRY(asExtra, ASExtra_TextNew)();
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileSysDisplayASTextFromPath)(fileSys, pathName, text), 0);
    EXPECT_STREQ(VX_ENTRY(asExtra, ASExtra_TextGetUnicode)(text), L"memory:doc.pdf");
    VX_ENTRY(asExtra, ASExtra_TextDestroy)(text);
    Release(pathName);

    // The refused call must leave the file open, since DocClose below still has to close it.
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.as, AS_FileClose)(file); }), kVxErrBadParameter)
        << "the document's file is the document's to close";
    VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);
}

TEST_F(RegisteredFileSys, AFailingReadInsideTheParserSurfacesWithItsOwnCode)
{
    struct Case {
        const char* how;
        ASErrorCode raise;
        ASErrorCode report;
    } cases[] = {
        {"raised through the core", 0x400D001E, 0},
        {"reported in the error word", 0, 0x400D0017},
    };
    for (const Case& c : cases) {
        memory.raiseOnRead = c.raise;
        memory.failOnRead = c.report;
        // Exactly one of the two codes is set in each row, so the first row expects 0x400D001E and
        // the second 0x400D0017.
        ASErrorCode expected = c.raise ? c.raise : c.report;
        ASErrorCode code = 0;
        try {
            OpenDocument();
        } catch (ASErrorCode raised) {
            code = raised;
        }
        EXPECT_EQ(code, expected) << c.how;
        // The code is not only carried by the exception: the core still holds it as the current
        // error after the exception was caught.
        EXPECT_EQ(VX_ENTRY(session.core, Core_GetCurrentErrorCode)(), expected) << c.how;
    }
    // With both failures switched off the same document opens again, so a failed open leaves
    // nothing behind that blocks the next one.
    memory.raiseOnRead = memory.failOnRead = 0;
    VX_ENTRY(session.pdModel, PDModel_DocClose)(OpenDocument());
}

TEST_F(RegisteredFileSys, WritesFlushesAndReadsBackThroughTheRecord)
{
    ASPathName pathName = PathName("out.bin");
    ASFile file = nullptr;
    ASSERT_EQ(VX_ENTRY(session.as, AS_FileSysOpenFile)(memory.Handle(), pathName, kASFileModeWriteCreate, &file), 0);
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileWrite)(file, "hello world", 11), 11);
    // Position 6 is the w after "hello ", so the five bytes of WORLD replace the lower-case word
    // and the length stays 11.
    VX_ENTRY(session.as, AS_FileSetPos)(file, 6);
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileWrite)(file, "WORLD", 5), 5);
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileFlush)(file), 0);
    EXPECT_EQ(memory.flushes, 1);
    EXPECT_EQ(memory.files["out.bin"], "hello WORLD");

    VX_ENTRY(session.as, AS_FileSetPos)(file, 0);
    // Larger than the 11 bytes of the file, so the read comes back short, and the zeroed rest of
    // the array ends the string for the comparison.
    char read[16] = {};
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileRead)(file, read, sizeof read), 11);
    EXPECT_STREQ(read, "hello WORLD");
    // Cuts the file down to "hello". The length of 5 is checked here and again after the file was
    // closed and reopened.
    VX_ENTRY(session.as, AS_FileSetEof64)(file, 5);
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileGetEof64)(file), 5);
    // 2^32 is the first position that does not fit in 32 bits. It has to be refused, as cutting it
    // to 32 bits would quietly give position 0.
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.as, AS_FileSetPos64)(file, int64_t{1} << 32); }), kVxErrBadParameter)
        << "a file system with 32-bit positions only";
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileClose)(file), 0);

    EXPECT_EQ(VX_ENTRY(session.as, AS_FileSysOpenFile)(memory.Handle(), pathName, kASFileModeRead, &file), 0);
    // Acquired while the file is open but released after it was closed: the path name outlives its
    // file.
    ASPathName again = VX_ENTRY(session.as, AS_FileAcquirePathName)(file);
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileGetEof)(file), 5);
    EXPECT_EQ(VX_ENTRY(session.as, AS_FileClose)(file), 0);
    Release(again);
    Release(pathName);
}

TEST_F(RegisteredFileSys, AnAbsentProcedureRaisesItsOwnCode)
{
    ASPathName pathName = PathName("doc.pdf");
    ASText text = VX_ENTRY(asExtra, ASExtra_TextNew)();
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.as, AS_FileSysGetNameAsASText)(memory.Handle(), pathName, text); }),
              kVxErrNoFileSysProc);
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.as, AS_FileSysCreateFolder)(memory.Handle(), pathName, 1); }),
              kVxErrNoFileSysProc);
    VX_ENTRY(asExtra, ASExtra_TextDestroy)(text);
    Release(pathName);

    // The copy holds the same contents at another address and is refused, so a file system is
    // recognised by the registered record itself and not by what the record contains.
    ASFileSysRec unregistered = *memory.Handle();
    EXPECT_EQ(RaisedCode([&] {
                  VX_ENTRY(session.as, AS_FileSysCreatePathName)(&unregistered, session.AtomOf("Cstring"), "x", nullptr);
              }),
              kVxErrBadParameter);
}
