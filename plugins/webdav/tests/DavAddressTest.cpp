// Web addresses in the form the plug-in keeps them: names shown as written, every request still
// going to the same place, and a member's name or href as the last part of its address.
#include <gtest/gtest.h>

#include <string>

#include "webdav/DavAddress.h"

namespace {

// An input and the exact text expected of it, letter case of the hex digits included.
struct Case {
    std::wstring given, kept;
};

TEST(DavAddress, EscapesOfNamesAreReadWhereThatNamesTheSamePlace)
{
    // Escapes of letters, spaces, ~ and - are decoded: %41b becomes Ab. Those of a dot, slash,
    // comma, # or line break stay, with upper-case digits, so %2e%2e%2f gives %2E%2E%2F and never
    // becomes a step up. %25 stays too, or %252e would turn into the escape %2e. A percent sign
    // that starts no escape becomes %25.
    const Case cases[] = {
        {L"http://h/dav/%C3%BCml%C3%A4ut%E2%82%AC.pdf", L"http://h/dav/\u00FCml\u00E4ut\u20AC.pdf"},
        {L"http://h/dav/caf%c3%a9-x.pdf", L"http://h/dav/caf\u00E9-x.pdf"},
        {L"http://h/dav/Dossiers%20%C3%A9/a%2Cb%0A.pdf", L"http://h/dav/Dossiers \u00E9/a%2Cb%0A.pdf"},
        {L"http://h/dav/%41b%7e%2d.pdf", L"http://h/dav/Ab~-.pdf"},
        {L"http://h/dav/%2e%2e%2fx.pdf", L"http://h/dav/%2E%2E%2Fx.pdf"},
        {L"http://h/dav/%252e%252e%252fx.pdf", L"http://h/dav/%252e%252e%252fx.pdf"},
        {L"http://h/dav/bad%FF%FE%C0%AFname.pdf", L"http://h/dav/bad%FF%FE%C0%AFname.pdf"},
        {L"http://h/dav/h%23frag.pdf", L"http://h/dav/h%23frag.pdf"},
        {L"http://h/dav/100%.pdf", L"http://h/dav/100%25.pdf"},
        {L"http://h/dav/\u00FCml.pdf", L"http://h/dav/\u00FCml.pdf"},
    };
    for (const Case& c : cases) EXPECT_EQ(DavAddress::Normal(c.given), c.kept);
}

TEST(DavAddress, ANameOrAnHrefBecomesTheLastPartOfItsOwnAddress)
{
    // A name is literal text, so its own percent sign is escaped: %2e becomes %252e here, where
    // Normal reads %2e as an escape.
    const Case names[] = {
        {L"h#frag.pdf", L"h%23frag.pdf"},
        {L"q?x.pdf", L"q%3Fx.pdf"},
        {L"%2e%2e%2fx.pdf", L"%252e%252e%252fx.pdf"},
        {L"\u00FCml\u00E4ut\u20AC.pdf", L"\u00FCml\u00E4ut\u20AC.pdf"},
    };
    for (const Case& c : names) EXPECT_EQ(DavAddress::OfName(c.given), c.kept);
    // An href part is already escaped, so %25 is kept rather than escaped again. A bare ? and %3f
    // both end as %3F.
    const Case hrefs[] = {
        {L"q%3fx.pdf", L"q%3Fx.pdf"},
        {L"q?x.pdf", L"q%3Fx.pdf"},
        {L"%c3%bcml%c3%a4ut%e2%82%ac.pdf", L"\u00FCml\u00E4ut\u20AC.pdf"},
        {L"bad%FF%FE%C0%AFname.pdf", L"bad%FF%FE%C0%AFname.pdf"},
        {L"%252e%252e%252fx.pdf", L"%252e%252e%252fx.pdf"},
    };
    for (const Case& c : hrefs) EXPECT_EQ(DavAddress::OfHrefPart(c.given), c.kept);
}

}  // namespace
