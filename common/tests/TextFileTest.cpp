/*
 * Exercises the text file class and the binary file class on real files in a scratch folder. Text
 * is written through the class, checked as raw bytes and read back line by line, once with a
 * UTF-16 mark and once as eight-bit text. The binary cases read each failure from the shared error
 * log, where the latest entry counts, so an expectation on the log must directly follow the call
 * that failed.
 */
#include <gtest/gtest.h>

#include "Files/CQzBinaryFile.h"
#include "Files/CStdioFileEx.h"
#include "ScratchFolder.h"
#include "Utilities/CQzError.h"

namespace {

TEST(CStdioFileEx, Utf16RoundTripWritesTheMarkOnce)
{
    ScratchFolder scratch;
    const std::wstring path = scratch.Wide("u.txt");
    {
        // There is no Close call: leaving the block destroys the writer, and the raw bytes are
        // read only after that.
        CStdioFileEx file;
        ASSERT_TRUE(file.Open(path.c_str(), CStdioFileEx::modeCreate | CStdioFileEx::modeWrite |
                                                CStdioFileEx::typeText | CStdioFileEx::modeWriteUnicode));
        EXPECT_TRUE(file.WriteString(L"\u00DCber\r\n"));
        // U+1F600 takes two UTF-16 units, D83D DE00, so the round trip also covers surrogate
        // pairs.
        EXPECT_TRUE(file.WriteString(L"\U0001F600\n"));
    }
    const std::string bytes = scratch.Read("u.txt");
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xFF\xFE\xDC\x00", 4));
    // The search starts at offset 2, behind the leading mark, so a mark repeated by the second
    // WriteString would be found.
    EXPECT_EQ(bytes.find("\xFF\xFE", 2), std::string::npos);
    CStdioFileEx file;
    ASSERT_TRUE(file.Open(path.c_str(), CStdioFileEx::modeRead | CStdioFileEx::typeText));
    EXPECT_TRUE(file.IsUnicode());
    std::wstring line;
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, L"\u00DCber");
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, L"\U0001F600");
    EXPECT_FALSE(file.ReadString(line));
}

TEST(CStdioFileEx, EightBitLinesInUtf8AndWindows1252)
{
    ScratchFolder scratch;
    const std::string longLine(5000, 'x');
    scratch.Write("a.txt", "abc\r\n\xC3\xBC\n" + longLine + "\xC3\xA9\n");
    CStdioFileEx file;
    ASSERT_TRUE(file.Open(scratch.Wide("a.txt").c_str(), CStdioFileEx::modeRead | CStdioFileEx::typeText));
    EXPECT_FALSE(file.IsUnicode());
    std::wstring line;
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, L"abc");
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, L"\u00FC");
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, std::wstring(5000, L'x') + L"\u00E9") << "a long line comes back whole";
    file.Close();

    CStdioFileEx out;
    ASSERT_TRUE(out.Open(scratch.Wide("w.txt").c_str(), CStdioFileEx::modeCreate | CStdioFileEx::modeWrite));
    out.SetCodePage(1252);
    EXPECT_TRUE(out.WriteString(L"\u20AC\u00E9\u4E00"));
    out.Close();
    // In code page 1252 the euro sign is 80 and the e with acute is E9; U+4E00 has no place there
    // and becomes a number sign.
    EXPECT_EQ(scratch.Read("w.txt"), "\x80\xE9#");
    EXPECT_THROW(out.SetFilePath(nullptr), std::invalid_argument);
}

TEST(CQzBinaryFile, WritesAndReportsFailures)
{
    ScratchFolder scratch;
    QzErrorLog().Clear();
    CQzBinaryFile file;
    const CQzFilePath path(scratch.Wide("b.bin").c_str());
    ASSERT_TRUE(file.Open(path, CQzBinaryFile::kWrite | CQzBinaryFile::kCreateAlways));
    CQzBinaryFile second;
    // The first object still holds the file, so even a second open for reading is refused.
    EXPECT_FALSE(second.Open(path, CQzBinaryFile::kRead)) << "no sharing";
    EXPECT_EQ(QzErrorLog().GetLast()->messageId, 18050);
    uint32_t length = 3;
    EXPECT_TRUE(file.Write("xyz", length));
    EXPECT_EQ(length, 3u);
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(scratch.Read("b.bin"), "xyz");
    EXPECT_FALSE(file.Close());
    EXPECT_EQ(QzErrorLog().GetLast()->messageId, 18051);

    CQzBinaryFile temporary;
    const CQzFilePath tempPath(scratch.Wide("t.bin").c_str());
    ASSERT_TRUE(temporary.Open(tempPath, CQzBinaryFile::kWrite | CQzBinaryFile::kCreateAlways |
                                             CQzBinaryFile::kDeleteOnClose));
    temporary.Close();
    EXPECT_FALSE(tempPath.Exists());
    EXPECT_FALSE(CQzBinaryFile().Open(CQzFilePath(scratch.Wide("missing").c_str()), CQzBinaryFile::kRead));
    EXPECT_EQ(QzErrorLog().GetLast()->systemError, ENOENT);
}

}  // namespace
