/*
 * Tests how PDF date strings are turned into short and long text in the user's locale and time
 * zone. Both come from environment variables that the fixture sets before each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "LibraryCore.h"
#include "Utilities/CQzDate.h"

namespace {

class Dates : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("LANG", "en_US.UTF-8", 1);
        setenv("TZ", "Asia/Tokyo", 1);
        // LC_ALL and LC_TIME take precedence over LANG; left set, they would hide the locale
        // chosen here.
        unsetenv("LC_ALL");
        unsetenv("LC_TIME");
    }

    LibraryCore core;
};

TEST_F(Dates, ShortAndLongFormsInTheUserLocale)
{
    // 15:30 at UTC+10 is 14:30 in Tokyo, the user's zone.
    const std::wstring shortForm = CQzDate::Format("D:20131004153000+10'00'");
    // Only the stable parts are compared, not the characters that join date, time and PM.
    EXPECT_EQ(shortForm.substr(0, 8), L"10/4/13 ") << std::string(shortForm.begin(), shortForm.end());
    EXPECT_NE(shortForm.find(L"2:30:00"), std::wstring::npos);
    EXPECT_NE(shortForm.find(L"PM"), std::wstring::npos);
    const std::wstring longForm = CQzDate::FormatLong("D:20131004153000+10'00'");
    EXPECT_EQ(longForm.substr(0, 16), L"October 4, 2013 ");
    std::wstring out = L"old";
    EXPECT_EQ(&CQzDate::FormatLong(out, "D:20131004053000Z"), &out);
    EXPECT_EQ(out, longForm) << "the same moment given in UTC";
}

TEST_F(Dates, LocaleChangesTheOrder)
{
    setenv("LANG", "de_DE.UTF-8", 1);
    // The string names no zone, so its time is shown unshifted.
    EXPECT_EQ(CQzDate::Format("D:20131004153000").substr(0, 18), L"04.10.13 15:30:00");
}

TEST_F(Dates, EmptyAndRejectedStrings)
{
    EXPECT_EQ(CQzDate::Format(""), L"");
    EXPECT_EQ(CQzDate::Format(nullptr), L"");
    EXPECT_TRUE(LibraryCore::GuardBlocks().empty());
    // A malformed date also gives empty text, but unlike empty or null input it leaves a guard
    // block.
    EXPECT_EQ(CQzDate::FormatLong("not a date"), L"");
    ASSERT_EQ(LibraryCore::GuardBlocks().size(), 1u);
    EXPECT_NE(LibraryCore::GuardBlocks()[0].find("Function: CQzDate::FormatLong\n"), std::string::npos);
}

}  // namespace
