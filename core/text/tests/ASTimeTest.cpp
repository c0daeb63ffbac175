/*
 * Tests time objects through their handles: parsing, rejection of malformed dates, conversion to
 * the local zone and to UTC, and argument errors. The fixture gives each test a fresh time and
 * restores the TZ variable afterwards, because the conversion cases change it for the whole
 * process. Most cases are tables of a date text and the fields it should produce.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "text/CivilTime.h"
#include "text/CoreTextEntries.h"
#include "RaisedCoreCode.h"
#include "VxErrors.h"

using namespace vx::core;

namespace {

// Field values in the order the tables list them. The weekday counts from Sunday as 0, so Friday 4
// October 2013 is 5, and gmtOffset is in minutes east of UTC.
struct Expected {
    int year, month, date, hour, minute, second, weekday, gmtOffset;
};

// The label names the failing table row, which the line number alone would not show. Milliseconds
// are expected to be 0 throughout, since the parsed dates carry none.
void ExpectFields(const ASTimeRec& f, const Expected& e, const std::string& label)
{
    EXPECT_EQ(f.year, e.year) << label;
    EXPECT_EQ(f.month, e.month) << label;
    EXPECT_EQ(f.date, e.date) << label;
    EXPECT_EQ(f.hour, e.hour) << label;
    EXPECT_EQ(f.minute, e.minute) << label;
    EXPECT_EQ(f.second, e.second) << label;
    EXPECT_EQ(f.millisecond, 0) << label;
    EXPECT_EQ(f.day, e.weekday) << label;
    EXPECT_EQ(f.gmtOffset, e.gmtOffset) << label;
}

class ASTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Copied into a string because the pointer from getenv may stop being valid once setenv
        // changes the variable.
        if (const char* tz = std::getenv("TZ")) m_savedZone = tz;
        m_time = ASExtra_TimeNew();
    }
    void TearDown() override
    {
        ASExtra_TimeDestroy(m_time);
        if (m_savedZone)
            setenv("TZ", m_savedZone->c_str(), 1);
        else
            unsetenv("TZ");
        // Makes the C library take up the restored zone, so later tests do not run in the last one
        // used here.
        tzset();
    }

    // Takes a POSIX zone string, whose sign is the reverse of a PDF offset: AEST-10 lies ten hours
    // east of UTC. No tzset is needed here because the conversion to local time calls it.
    static void UseZone(const char* posixZone) { setenv("TZ", posixZone, 1); }

    // Parses into the shared time, adjusts it if asked, and reads it back. An adjustment of 1
    // means the local zone and 0 means UTC; without one the fields stay as written.
    ASTimeRec Read(const char* pdfDate, std::optional<ASInt32> adjust)
    {
        ASExtra_TimeSetFromString(m_time, pdfDate, 1);
        if (adjust) ASExtra_TimeAdjust(m_time, *adjust);
        ASTimeRec fields;
        ASExtra_TimeGetFields(m_time, &fields);
        return fields;
    }

    ASTime m_time = nullptr;
    // Empty when TZ was not set at all, in which case TearDown removes the variable instead of
    // setting it to an empty text.
    std::optional<std::string> m_savedZone;
};

}  // namespace

TEST_F(ASTimeTest, ParsesFieldsAsWritten)
{
    const struct {
        const char* text;
        Expected fields;
    } cases[] = {
        {"D:20131004153000+10'00'", {2013, 10, 4, 15, 30, 0, 5, 600}},
        {"D:20131004153000+10'00", {2013, 10, 4, 15, 30, 0, 5, 600}},
        {"D:20131004153000+10", {2013, 10, 4, 15, 30, 0, 5, 600}},
        {"D:20131004153000-05'30'", {2013, 10, 4, 15, 30, 0, 5, -330}},
        {"D:20131004153007Z", {2013, 10, 4, 15, 30, 7, 5, 0}},
        {"D:20131004153000Z00'00'", {2013, 10, 4, 15, 30, 0, 5, 0}},
        {"D:20131004153000", {2013, 10, 4, 15, 30, 0, 5, 0}},
        {"D:2013100415", {2013, 10, 4, 15, 0, 0, 5, 0}},
        {"D:201310", {2013, 10, 1, 0, 0, 0, 2, 0}},
        {"D:2013", {2013, 1, 1, 0, 0, 0, 2, 0}},
        {"D:2013+01'00'", {2013, 1, 1, 0, 0, 0, 2, 60}},
        {"20240229235959", {2024, 2, 29, 23, 59, 59, 4, 0}},
        {"D:20000229000000+14'00'", {2000, 2, 29, 0, 0, 0, 2, 840}},
    };
    // No adjustment is made, so the hour stays as written and the offset is only reported: -05'30'
    // reads as -330. A date without a zone also reports 0.
    for (const auto& c : cases) ExpectFields(Read(c.text, std::nullopt), c.fields, c.text);
}

TEST_F(ASTimeTest, RejectsMalformedDatesAndKeepsTheOldValue)
{
    // Covers missing digits, fields out of range, days the month does not have, and trailing text.
    // In D:2013-10-04 the first hyphen is taken as a zone sign with 10 hours, and the second then
    // fails as minutes. 1900 is not a leap year, so its 29 February is refused.
    const char* bad[] = {"",
                         "D:",
                         "D:13",
                         "D20131004",
                         "D:2013-10-04",
                         "D:2013100",
                         "D:20131304",
                         "D:20130230",
                         "D:20230229",
                         "D:19000229",
                         "D:2013100425",
                         "D:201310041560",
                         "D:20131004153060",
                         "D:20131004153000+",
                         "D:20131004153000+24'00'",
                         "D:20131004153000+10'60'",
                         "D:20131004153000+1'00'",
                         "D:20131004153000Z01'00'",
                         "D:20131004153000X",
                         "D:20131004153000 ",
                         "D:20131004153000+10'00'x"};
    // Sets a known value that no bad text resembles, so a partly applied parse would show in the
    // final comparison.
    Read("D:19991231235958Z", std::nullopt);
    for (const char* text : bad)
        EXPECT_EQ(RaisedCode([&] { ASExtra_TimeSetFromString(m_time, text, 1); }), kVxErrBadParameter) << text;
    ASTimeRec fields;
    ASExtra_TimeGetFields(m_time, &fields);
    ExpectFields(fields, {1999, 12, 31, 23, 59, 58, 5, 0}, "unchanged");
}

TEST_F(ASTimeTest, AdjustMovesTheInstantIntoTheLocalZone)
{
    // The rows cross a year boundary in both directions, use a half-hour zone, and take one zone
    // in summer and winter. 15:30 at +10 is 05:30 UTC, which is 01:30 in New York on daylight time
    // (-240). The rows without an offset must keep their fields in any zone.
    const struct {
        const char* zone;
        const char* text;
        Expected local;
    } cases[] = {
        {"AEST-10", "D:20131004153000+10'00'", {2013, 10, 4, 15, 30, 0, 5, 600}},
        {"UTC0", "D:20131004153000+10'00'", {2013, 10, 4, 5, 30, 0, 5, 0}},
        {"UTC0", "D:20130101003000+01'00'", {2012, 12, 31, 23, 30, 0, 1, 0}},
        {"EST5EDT,M3.2.0,M11.1.0", "D:20131004153000+10'00'", {2013, 10, 4, 1, 30, 0, 5, -240}},
        {"EST5EDT,M3.2.0,M11.1.0", "D:20130115120000Z", {2013, 1, 15, 7, 0, 0, 2, -300}},
        {"IST-5:30", "D:20131231200000-02'00'", {2014, 1, 1, 3, 30, 0, 3, 330}},
        {"UTC0", "D:20131004153000", {2013, 10, 4, 15, 30, 0, 5, 0}},
        {"AEST-10", "D:20131004153000", {2013, 10, 4, 15, 30, 0, 5, 0}},
    };
    for (const auto& c : cases) {
        UseZone(c.zone);
        ExpectFields(Read(c.text, 1), c.local, std::string(c.zone) + " " + c.text);
    }
}

TEST_F(ASTimeTest, AdjustWithZeroMovesToUtcWhateverTheLocalZone)
{
    UseZone("AEST-10");
    // 01:30 at +10 is 15:30 UTC on the day before, so the date and weekday move back as well. The
    // local zone matches the written offset, so a conversion to local time by mistake would leave
    // the fields unchanged and fail.
    ExpectFields(Read("D:20131004013000+10'00'", 0), {2013, 10, 3, 15, 30, 0, 4, 0}, "to UTC");
    ExpectFields(Read("D:20131004013000", 0), {2013, 10, 4, 1, 30, 0, 5, 0}, "no zone");
}

TEST_F(ASTimeTest, NewTimeIsNowInUtc)
{
    // The clock is read on both sides of the creation, so the test holds even if a second passes
    // in between.
    const std::time_t before = std::time(nullptr);
    ASTime fresh = ASExtra_TimeNew();
    const std::time_t after = std::time(nullptr);
    ASTimeRec f;
    ASExtra_TimeGetFields(fresh, &f);
    ASExtra_TimeDestroy(fresh);
    // Turning the fields back into seconds allows a plain comparison with time(), which counts
    // from the same epoch in UTC.
    const int64_t seconds = SecondsSinceEpoch(CivilTime{f.year, f.month, f.date, f.hour, f.minute, f.second});
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after);
    EXPECT_EQ(f.gmtOffset, 0);
}

TEST_F(ASTimeTest, NullArgumentsAndUnknownFormatsRaiseBadParameter)
{
    ASTimeRec fields;
    EXPECT_EQ(RaisedCode([] { ASExtra_TimeSetFromString(nullptr, "D:2013", 1); }), kVxErrBadParameter);
    EXPECT_EQ(RaisedCode([&] { ASExtra_TimeSetFromString(m_time, nullptr, 1); }), kVxErrBadParameter);
    // The date is valid and only the format is unknown; the other tests pass 1.
    EXPECT_EQ(RaisedCode([&] { ASExtra_TimeSetFromString(m_time, "D:2013", 2); }), kVxErrBadParameter);
    EXPECT_EQ(RaisedCode([] { ASExtra_TimeAdjust(nullptr, 1); }), kVxErrBadParameter);
    EXPECT_EQ(RaisedCode([&] { ASExtra_TimeGetFields(nullptr, &fields); }), kVxErrBadParameter);
    EXPECT_EQ(RaisedCode([&] { ASExtra_TimeGetFields(m_time, nullptr); }), kVxErrBadParameter);
    // As with text, destroying null is allowed and raises nothing.
    EXPECT_EQ(RaisedCode([] { ASExtra_TimeDestroy(nullptr); }), 0);
}
