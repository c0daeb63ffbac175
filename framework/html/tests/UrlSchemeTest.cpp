/*
 * Checks, from one table of addresses, which scheme UrlScheme::Of finds and whether
 * UrlScheme::IsWeb accepts the address.
 */
#include <gtest/gtest.h>

#include "html/model/UrlScheme.h"

namespace vx::html {
namespace {

TEST(UrlScheme, OnlyHttpAndHttpsAreWebAddresses)
{
    struct Case {
        const wchar_t* url;
        const wchar_t* scheme;
        bool web;
    };
    // Schemes come back in lower case, so HTTP gives http. Without a colon, or with a leading
    // space, digit or slash, the scheme is empty and the address is not web.
    const Case cases[] = {
        {L"https://example.org/a", L"https", true},
        {L"HTTP://example.org", L"http", true},
        {L"file:///etc/passwd", L"file", false},
        {L"javascript:alert(1)", L"javascript", false},
        {L"smb://server/share", L"smb", false},
        {L"x-custom+1.0:thing", L"x-custom+1.0", false},
        {L"/relative/path", L"", false},
        {L"1http://x", L"", false},
        {L" https://padded", L"", false},
        {L"https", L"", false},
        {L"", L"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(UrlScheme::Of(c.url), c.scheme);
        EXPECT_EQ(UrlScheme::IsWeb(c.url), c.web);
    }
}

}  // namespace
}  // namespace vx::html
