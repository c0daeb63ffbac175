/*
 * Turns a PDF date string into text for the user's locale in two steps. FormatWithStyle lets the
 * host parse the string into calendar fields, and FormatFields gives these to ICU for a date part
 * and a time part joined by a space. Calendar and formatters both work in UTC, so the fields come
 * out as they went in. A null, empty or unreadable date gives an empty string.
 */
#include "CQzDate.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <memory>

#include "QzGuard.h"
#include "QzLocale.h"
#include "Utf8.h"
#include "tables/ASExtraTable.h"

namespace {

constexpr const char kSource[] = "Utilities\\CQzDate";
constexpr size_t kMaxPartLength = 127;

icu::Locale UserLocale()
{
    const std::string name = QzLocaleFromEnvironment("LC_TIME");
    return icu::Locale(name.empty() ? "en_US" : name.c_str());
}

// The fields are shown as the core gives them: the formatter works in UTC, so no zone shifts them.
std::wstring FormatPart(icu::DateFormat* format, UDate date)
{
    if (!format) return {};
    // The formatter takes ownership of the zone, so it is not deleted here.
    format->adoptTimeZone(icu::TimeZone::createTimeZone("UTC"));
    icu::UnicodeString text;
    format->format(date, text);
    std::string utf8;
    text.toUTF8String(utf8);
    std::wstring wide = vx::Utf8::ToWide(utf8, vx::Utf8Policy::Strict);
    if (wide.size() > kMaxPartLength) wide.resize(kMaxPartLength);
    return wide;
}

std::wstring FormatFields(const ASTimeRec& fields, bool longDate)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::GregorianCalendar calendar(icu::TimeZone::createTimeZone("UTC"), status);
    // Drops the current time a new calendar starts with; otherwise its milliseconds would stay, as
    // the next call does not set them.
    calendar.clear();
    // ICU counts months from 0, so March, 3 in the fields, is passed as 2.
    calendar.set(fields.year, fields.month - 1, fields.date, fields.hour, fields.minute, fields.second);
    const UDate date = calendar.getTime(status);
    if (U_FAILURE(status)) return {};
    const icu::Locale locale = UserLocale();
    std::unique_ptr<icu::DateFormat> dateFormat(
        icu::DateFormat::createDateInstance(longDate ? icu::DateFormat::kLong : icu::DateFormat::kShort, locale));
    std::unique_ptr<icu::DateFormat> timeFormat(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale));
    return FormatPart(dateFormat.get(), date) + L" " + FormatPart(timeFormat.get(), date);
}

}  // namespace

std::wstring CQzDate::Format(const char* pdfDate) { return FormatWithStyle(pdfDate, false, "CQzDate::Format"); }

std::wstring CQzDate::FormatLong(const char* pdfDate) { return FormatWithStyle(pdfDate, true, "CQzDate::FormatLong"); }

std::wstring& CQzDate::FormatLong(std::wstring& out, const char* pdfDate)
{
    out = FormatLong(pdfDate);
    return out;
}

std::wstring CQzDate::FormatWithStyle(const char* pdfDate, bool longDate, QzCaller caller)
{
    if (!pdfDate || !*pdfDate) return {};
    ASTime time = nullptr;
    ASTimeRec fields;
    // The caller argument puts the public method's name into the log. The time object is declared
    // outside the guarded block so that it can still be destroyed when a later step fails; it
    // stays null if creating it failed.
    const bool read = QzGuarded(kSource, caller.function, caller.line, [&] {
        time = QZ_CALL(gASExtraHFT, ASExtra_TimeNew)();
        QZ_CALL(gASExtraHFT, ASExtra_TimeSetFromString)(time, pdfDate, 1);
        QZ_CALL(gASExtraHFT, ASExtra_TimeAdjust)(time, 1);
        QZ_CALL(gASExtraHFT, ASExtra_TimeGetFields)(time, &fields);
    });
    if (time) QzLogAndGoOn(kSource, caller.function, caller.line, [&] { QZ_CALL(gASExtraHFT, ASExtra_TimeDestroy)(time); });
    return read ? FormatFields(fields, longDate) : std::wstring();
}
