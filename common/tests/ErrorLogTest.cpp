/*
 * Checks the error log and the string table that supplies its message texts. The log tests report
 * by message id and then read the records back by index, covering severity, system error,
 * formatted text and the search for the last error. The table tests look up known ids, read the
 * whole resource file against a second, simpler reading of it, and feed the parser good and broken
 * lines. Each log test starts with its own empty log, so indexes count from 0.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Utilities/CQzError.h"
#include "Utilities/QzModuleStrings.h"

namespace {

TEST(CQzError, ReportFormatsTheMessageWithItsArguments)
{
    CQzError log;
    QzReportError(&log, 18045, "/tmp/fü.pdf");
    ASSERT_EQ(log.GetCount(), 1);
    const CQzErrorData* record = log.GetAt(0);
    EXPECT_EQ(record->severity, kQzSeverityError);
    EXPECT_EQ(record->systemError, 0);
    EXPECT_EQ(record->messageId, 18045);
    // The narrow argument arrives as wide text, with the ü as one character.
    EXPECT_EQ(record->text, L"Cannot delete \"/tmp/fü.pdf\".");
}

TEST(CQzError, SystemErrorGoesIntoTheNewRecord)
{
    CQzError log;
    CQzErrorData* record = QzReportSystemError(&log, ENOENT, 18042, "/a", "/b");
    ASSERT_NE(record, nullptr);
    // The returned pointer is the record inside the log, not a copy, so a caller can go on filling
    // it.
    EXPECT_EQ(record, log.GetAt(0));
    EXPECT_EQ(record->systemError, ENOENT);
    EXPECT_EQ(record->text, L"Cannot copy \"/a\" to \"/b\".");
}

TEST(CQzError, GetLastSkipsWarnings)
{
    CQzError log;
    QzReportWarning(&log, 18046, "/x");
    EXPECT_EQ(log.GetLast(), nullptr);
    QzReportError(&log, 18030);
    QzReportWarning(&log, 18043, "/y");
    ASSERT_EQ(log.GetCount(), 3);
    EXPECT_EQ(log.GetAt(2)->severity, kQzSeverityWarning);
    // The error sits at index 1 between warnings at 0 and 2, so the search has to step back over
    // the newest record.
    EXPECT_EQ(log.GetLast(), log.GetAt(1));
}

TEST(CQzError, UnknownIdGivesAnEmptyTextAndClearEmptiesTheLog)
{
    CQzError log;
    QzReportError(&log, 18999);
    // An unknown id still adds a record, so the error is not lost with its text.
    ASSERT_EQ(log.GetCount(), 1);
    EXPECT_TRUE(log.GetAt(0)->text.empty());
    log.Clear();
    EXPECT_EQ(log.GetCount(), 0);
    EXPECT_EQ(log.GetAt(0), nullptr);
    EXPECT_EQ(log.GetAt(kQzLastIndex), nullptr);
}

TEST(CommonStrings, TableHoldsTheSpecifiedTextsAndSeverityLabels)
{
    EXPECT_EQ(QzLoadString(18028), L"Error");
    EXPECT_EQ(QzLoadString(18029), L"Warning");
    EXPECT_EQ(QzLoadString(18025), L"TIFF error: \"%s\"");
    EXPECT_EQ(QzLoadString(18124), L"The number '<FORMAT>' must be between <FORMAT> and <FORMAT>. ");
    EXPECT_EQ(QzLoadString(18142), L"The link cannot be opened.\n\n");
    // Filled beforehand to show that a failed lookup empties the string.
    std::wstring text = L"x";
    EXPECT_FALSE(QzLoadString(17999, text));
    EXPECT_TRUE(text.empty());
}

TEST(CommonStrings, EveryLineOfTheResourceIsAnEntryOfTheCommonRange)
{
    // The test needs this variable to hold the root of the source tree.
    const char* source = std::getenv("VX_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::string path = std::string(source) + "/resources/common/strings.txt";
    CQzStringTable table;
    ASSERT_TRUE(table.LoadFile(path)) << "a malformed line would hide every entry after it";
    std::ifstream file(path);
    std::string line;
    size_t entries = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        ++entries;
        // stoi stops at the first character that is no digit, so an optional name after the id
        // does no harm.
        const int id = std::stoi(line);
        EXPECT_TRUE(id >= 18000 && id <= 18221) << line;
        EXPECT_NE(table.Find(id), nullptr);
    }
    EXPECT_EQ(table.GetCount(), entries) << "no id appears twice";
}

TEST(CommonStrings, StringTableRejectsMalformedLines)
{
    CQzStringTable table;
    // Shows the line format: the escape becomes a tab, the carriage return is dropped, and one
    // blank after the equals sign is removed, so two blanks before "two" leave one. A name may
    // follow the id.
    EXPECT_TRUE(table.LoadText("# comment\n\n1 = a\\tb\r\n2 =  two \n3 Named = named"));
    EXPECT_STREQ(table.Find(1), L"a\tb");
    EXPECT_STREQ(table.Find(2), L" two ");
    EXPECT_STREQ(table.Find(3), L"named");
    // In order: an id that is no number, a missing equals sign, an unknown escape, a cut UTF-8
    // sequence, a name starting in lower case, and a hyphen in a name.
    for (const char* bad : {"x = 1", "3 text", "4 = bad \\q escape", "5 = \xC3", "6 lower = x", "7 Na-me = x"}) {
        CQzStringTable other;
        EXPECT_FALSE(other.LoadText(bad)) << bad;
    }
}

}  // namespace
