#include <gtest/gtest.h>

#include <cstdlib>

#include "FakeCore.h"
#include "Utilities/CQzDate.h"

namespace {

class Dates : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake::InstallCore();
        setenv("LANG", "en_US.UTF-8", 1);
        setenv("TZ", "Asia/Tokyo", 1);
        unsetenv("LC_ALL");
        unsetenv("LC_TIME");
    }
};

TEST_F(Dates, ShortAndLongFormsInTheUserLocale)
{
    const std::wstring shortForm = CQzDate::Format("D:20131004153000+10'00'");
    EXPECT_EQ(shortForm.substr(0, 8), L"10/4/13 ") << std::string(shortForm.begin(), shortForm.end());
    EXPECT_NE(shortForm.find(L"3:30:00"), std::wstring::npos);
    EXPECT_NE(shortForm.find(L"PM"), std::wstring::npos);
    const std::wstring longForm = CQzDate::FormatLong("D:20131004153000+10'00'");
    EXPECT_EQ(longForm.substr(0, 16), L"October 4, 2013 ");
    std::wstring out = L"old";
    EXPECT_EQ(&CQzDate::FormatLong(out, "D:20131004153000"), &out);
    EXPECT_EQ(out, longForm);
}

TEST_F(Dates, LocaleChangesTheOrder)
{
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(CQzDate::Format("D:20131004153000").substr(0, 18), L"04.10.13 15:30:00");
}

TEST_F(Dates, EmptyAndRejectedStrings)
{
    EXPECT_EQ(CQzDate::Format(""), L"");
    EXPECT_EQ(CQzDate::Format(nullptr), L"");
    EXPECT_TRUE(fake::ExceptionLog().empty());
    EXPECT_EQ(CQzDate::FormatLong("not a date"), L"");
    ASSERT_EQ(fake::ExceptionLog().size(), 1u);
    EXPECT_NE(fake::ExceptionLog()[0].find("Function: CQzDate::FormatLong\n"), std::string::npos);
}

}  // namespace
