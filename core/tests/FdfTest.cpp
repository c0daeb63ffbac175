/*
 * Opens small FDF files through the core's FDF table and checks the path of the PDF they point to.
 * Each test writes the FDF text itself, opens it into the fixture's single handle, reads the
 * target and closes the handle again. Opening reports failures as return codes, while using a
 * closed handle raises an error. The last test uses a file system held in memory, where the target
 * name is not resolved against a folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "CoreSession.h"
#include "MemoryFileSys.h"
#include "VxErrors.h"
#include "tables/ASTable.h"
#include "tables/FDFTable.h"
#include "tables/PDModelTable.h"

namespace {
// An FDF as form tools write it: "%FDF" header, no cross-reference table (MuPDF's repair reads it).
std::string FdfBytes(const std::string& fileSpec, const std::string& moreObjects = "")
{
    // fileSpec goes in as raw PDF syntax, so callers supply the parentheses or brackets. A
    // reference such as 2 0 R needs its object in moreObjects, and an empty fileSpec leaves out
    // the /F key.
    std::string fdfDict = fileSpec.empty() ? "<< /Fields [] >>" : "<< /F " + fileSpec + " /Fields [] >>";
    return "%FDF-1.2\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< /FDF " + fdfDict + " >>\nendobj\n" + moreObjects +
           "trailer\n<< /Root 1 0 R >>\n%%EOF\n";
}

std::string WriteFile(const std::string& name, const std::string& bytes)
{
    std::string path = CoreSession::Folder() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}
}  // namespace

class Fdf : public ::testing::Test {
protected:
    // The code FDF_DocOpen gives; the FDF is in `fdf` when it is 0.
    ASErrorCode Open(ASFileSys fileSys, const std::string& path)
    {
        ASPathName pathName = VX_ENTRY(session.as, AS_FileSysCreatePathName)(fileSys, session.AtomOf("Cstring"),
                                                                              path.c_str(), nullptr);
        // Failure comes back as a code and not as a raise, so the path name is released on the
        // next line in either case.
        ASErrorCode code = VX_ENTRY(fdfTable, FDF_DocOpen)(fileSys, pathName, 1, &fdf);
        VX_ENTRY(session.as, AS_FileSysReleasePathName)(fileSys, pathName);
        return code;
    }
    ASErrorCode OpenLocal(const std::string& path) { return Open(VX_ENTRY(session.as, AS_GetDefaultFileSys)(), path); }

    // The target path as the program reads it: the length first, then a PDF string decoded.
    std::wstring TargetPath()
    {
        ASInt32 length = VX_ENTRY(fdfTable, FDF_DocGetFilePath)(fdf, nullptr, 0);
        std::string bytes(length + 2, '\0');
        EXPECT_EQ(VX_ENTRY(fdfTable, FDF_DocGetFilePath)(fdf, bytes.data(), length), length);
        const auto* text = reinterpret_cast<const unsigned char*>(bytes.data());
        // The first call has no output buffer and only returns the number of wide characters,
        // which sizes the string that the second call fills.
        std::wstring wide(VX_ENTRY(session.pdModel, PDModel_TextToWideString)(text, length, nullptr, 0), L'\0');
        VX_ENTRY(session.pdModel, PDModel_TextToWideString)(text, length, wide.data(), ASInt32(wide.size()));
        return wide;
    }

    CoreSession session;
    // Members are initialised in the order of their declaration, so session has to stay above this
    // line.
    HFTCell fdfTable = session.Lookup("FDF");
    FDFDoc fdf = nullptr;
};

TEST_F(Fdf, TargetIsResolvedAgainstTheFdfFolder)
{
    // Widens byte by byte, so the comparison holds for a folder name in ASCII.
    const std::wstring folder = std::wstring(CoreSession::Folder().begin(), CoreSession::Folder().end());
    // In "sub/../forms/./t.pdf" the ".." cancels "sub" and the "." disappears, which leaves
    // forms/t.pdf. The Unicode name is UTF-16 behind the mark FEFF: 00E9 0074 00E9 gives the three
    // letters before ".pdf", and it wins over the plain /F.
    const struct {
        const char* what;
        std::string fileSpec;
        std::string moreObjects;
        std::wstring expected;
    } cases[] = {
        {"relative string", "(target.pdf)", "", folder + L"/target.pdf"},
        {"dotted folders", "(sub/../forms/./t.pdf)", "", folder + L"/forms/t.pdf"},
        {"absolute path", "(/srv/docs/a.pdf)", "", L"/srv/docs/a.pdf"},
        {"dictionary, Unicode name first", "<< /Type /Filespec /F (plain.pdf) /UF <FEFF00E9007400E9002E007000640066> >>",
         "", folder + L"/\u00e9t\u00e9.pdf"},
        {"dictionary, F only", "<< /Type /Filespec /F (only-f.pdf) >>", "", folder + L"/only-f.pdf"},
        {"indirect string", "2 0 R", "2 0 obj\n(indirect.pdf)\nendobj\n", folder + L"/indirect.pdf"},
        {"no target", "", "", L""},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(OpenLocal(WriteFile("form.fdf", FdfBytes(c.fileSpec, c.moreObjects))), 0) << c.what;
        EXPECT_EQ(TargetPath(), c.expected) << c.what;
        // The next round overwrites both form.fdf and the handle, so this document has to be
        // closed first.
        VX_ENTRY(fdfTable, FDF_DocClose)(fdf);
    }
}

TEST_F(Fdf, FailuresComeBackAsCodes)
{
    const struct {
        const char* what;
        std::string path;
        ASErrorCode code;
    } cases[] = {
        {"missing file", CoreSession::Folder() + "/missing.fdf", kVxErrFileNotFound},
        {"a PDF", CoreSession::TextPdf("page.pdf", {"A"}), kVxErrUnsupportedType},
        {"no objects", WriteFile("garbage.fdf", "%FDF-1.2\nnothing here\n"), kVxErrDamagedFile},
    };
    for (const auto& c : cases) EXPECT_EQ(OpenLocal(c.path), c.code) << c.what;
    // Null arguments are reported as a code too, not raised.
    EXPECT_EQ(VX_ENTRY(fdfTable, FDF_DocOpen)(nullptr, nullptr, 1, &fdf), kVxErrBadParameter);
}

TEST_F(Fdf, BufferGetsWhatFitsAndZerosBehind)
{
    ASSERT_EQ(OpenLocal(WriteFile("abs.fdf", FdfBytes("(/a/target.pdf)"))), 0);
    // "/a/" has 3 characters and "target.pdf" has 10, so the length is 13, without a terminator.
    EXPECT_EQ(VX_ENTRY(fdfTable, FDF_DocGetFilePath)(fdf, nullptr, 0), 13);
    std::string small(4, 'x');
    // The full length comes back even though four bytes fit, so a caller can tell that the path
    // was cut. No terminator is written in that case.
    EXPECT_EQ(VX_ENTRY(fdfTable, FDF_DocGetFilePath)(fdf, small.data(), 4), 13);
    EXPECT_EQ(small, "/a/t");
    std::string large(16, 'x');
    EXPECT_EQ(VX_ENTRY(fdfTable, FDF_DocGetFilePath)(fdf, large.data(), 16), 13);
    // The explicit 16 keeps the three zeros behind the 13 characters in the comparison, since a
    // plain C string would end at the first of them.
    EXPECT_EQ(large, std::string("/a/target.pdf\0\0\0", 16));
    VX_ENTRY(fdfTable, FDF_DocClose)(fdf);
}

TEST_F(Fdf, ClosedFdfRaisesBadParameter)
{
    ASSERT_EQ(OpenLocal(WriteFile("closed.fdf", FdfBytes("(t.pdf)"))), 0);
    VX_ENTRY(fdfTable, FDF_DocClose)(fdf);
    // Unlike the open, these calls raise, so the code has to be caught.
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(fdfTable, FDF_DocGetFilePath)(fdf, nullptr, 0); }), kVxErrBadParameter);
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(fdfTable, FDF_DocClose)(fdf); }), kVxErrBadParameter);
}

// Another file system has no folder the core could resolve against: the name stays as written.
TEST_F(Fdf, TargetThroughAnotherFileSystemStaysAsWritten)
{
    MemoryFileSys memory{session.core};
    // Its address identifies who registered the file system, and the same address is passed again
    // to unregister it.
    int owner = 0;
    ASSERT_TRUE(VX_ENTRY(session.as, AS_FileSysRegister)(&owner, memory.Handle()));
    memory.files["forms/a.fdf"] = FdfBytes("(target.pdf)");
    ASSERT_EQ(Open(memory.Handle(), "forms/a.fdf"), 0);
    EXPECT_EQ(TargetPath(), L"target.pdf");
    VX_ENTRY(fdfTable, FDF_DocClose)(fdf);
    EXPECT_EQ(memory.openFiles, 0) << "the FDF is read whole when it opens";
    // The session outlives the local memory object, so the registration has to end before that
    // object is destroyed.
    EXPECT_TRUE(VX_ENTRY(session.as, AS_FileSysUnregister)(&owner, memory.Handle()));
}
