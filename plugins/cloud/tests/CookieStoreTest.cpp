/*
 * Feeds hand-written cookies and addresses to a cookie store, with no network, and checks what it
 * would send back. Cookies enter as server headers through Receive or directly through SetCookie,
 * and are read as a whole request header or as one value. Stores are local to their test, but
 * within a test the order of calls matters, as later expectations build on earlier cookies. The
 * date parser behind expiry is also tested alone.
 */
#include <gtest/gtest.h>

#include "cloud/Common/CQzCookieStore.h"
#include "cloud/Common/QzCookieDate.h"

TEST(CookieStore, SetCookiesAreSentToTheirHostAndPath)
{
    CQzCookieStore store;
    EXPECT_TRUE(store.SetCookie("https://cloud.test/v1/validate", "rememberme", "TOKEN"));
    store.Receive("https://cloud.test/v1/login", "PLAY_SESSION=abc; Path=/; HttpOnly");
    store.Receive("https://cloud.test/v1/login", "deep=1; Path=/v1/login/x");
    // Without a Path attribute a received cookie belongs to the folder of its address, here /app,
    // so the /v1 request below does not carry it.
    store.Receive("https://cloud.test/app/page", "near=2");
    EXPECT_EQ(store.GetCookieHeader("https://cloud.test/v1/account/a@b.c"), "rememberme=TOKEN; PLAY_SESSION=abc");
    // Longer paths come first, so near leads although it arrived last; cookies with equal paths
    // keep their order of arrival.
    EXPECT_EQ(store.GetCookieHeader("https://cloud.test/app/page?x=1"), "near=2; rememberme=TOKEN; PLAY_SESSION=abc");
    EXPECT_EQ(store.GetCookieHeader("https://other.test/"), "");
    EXPECT_EQ(store.GetCookieHeader("https://sub.cloud.test/"), "");
    EXPECT_FALSE(store.SetCookie("ftp://cloud.test/", "a", "b"));
}

TEST(CookieStore, DomainsSecureAndExpiry)
{
    CQzCookieStore store;
    store.Receive("https://www.cloud.test/", "wide=1; Domain=.cloud.test");
    // A host may not set cookies for an unrelated domain, so this one is dropped.
    store.Receive("https://www.cloud.test/", "foreign=1; Domain=elsewhere.test");
    store.Receive("https://cloud.test/", "safe=1; Secure");
    store.Receive("https://cloud.test/", "gone=1; Max-Age=0");
    store.Receive("https://cloud.test/", "old=1; Expires=Thu, 01 Jan 1970 00:00:01 GMT");
    store.Receive("https://cloud.test/", "later=1; Expires=Fri, 31 Dec 2100 23:59:59 GMT");
    EXPECT_EQ(store.GetCookieHeader("https://api.cloud.test/"), "wide=1");
    EXPECT_EQ(store.GetCookieHeader("http://cloud.test/"), "wide=1; later=1");
    EXPECT_EQ(store.GetCookieHeader("https://cloud.test/"), "wide=1; safe=1; later=1");
    // The expiry the log-out writes removes a cookie of the same host and path.
    store.SetCookie("https://cloud.test", "later", "NULL; expires = Sat,01-Jan-1970 00:00:00 GMT");
    EXPECT_EQ(store.GetCookieHeader("https://cloud.test/"), "wide=1; safe=1");
}

TEST(CookieStore, TheTokenIsReadBackFromItsOwnCookie)
{
    CQzCookieStore store;
    store.Receive("http://127.0.0.1:9/v1/login", "rememberme=\"TOKEN-1\"; Path=/");
    store.Receive("http://127.0.0.1:9/v1/login", "PLAY_SESSION=\"s\"; Path=/");
    EXPECT_EQ(store.GetValue("http://127.0.0.1:9/v1/login", "rememberme"), "TOKEN-1");
    // Replaces the cookie of the same name, host and path but keeps its place ahead of
    // PLAY_SESSION.
    store.Receive("http://127.0.0.1:9/v1/login", "rememberme=PLAIN; Path=/");
    EXPECT_EQ(store.GetValue("http://127.0.0.1:9/v1/login", "rememberme"), "PLAIN");
    EXPECT_EQ(store.GetValue("http://127.0.0.1:9/v1/login", "missing"), std::nullopt);
    // GetValue strips surrounding quotes, while the header sends them back as received.
    EXPECT_EQ(store.GetCookieHeader("http://127.0.0.1:9/"), "rememberme=PLAIN; PLAY_SESSION=\"s\"");
}

TEST(CookieStore, DatesInTheFormsServersWrite)
{
    // The weekday is not checked: 1 January 1970 was a Thursday.
    EXPECT_EQ(QzParseCookieDate("Sat,01-Jan-1970 00:00:00 GMT"), 0);
    EXPECT_EQ(QzParseCookieDate("Thu, 01 Jan 1970 00:01:40 GMT"), 100);
    EXPECT_EQ(QzParseCookieDate("Sunday, 06-Nov-94 08:49:37 GMT"), 784111777);
    // This form names no zone and is read as GMT, giving the same second as the line above.
    EXPECT_EQ(QzParseCookieDate("Sun Nov  6 08:49:37 1994"), 784111777);
    EXPECT_EQ(QzParseCookieDate("yesterday"), std::nullopt);
    // An impossible day is refused instead of rolling over into December.
    EXPECT_EQ(QzParseCookieDate("Sun, 32 Nov 1994 08:49:37 GMT"), std::nullopt);
}
