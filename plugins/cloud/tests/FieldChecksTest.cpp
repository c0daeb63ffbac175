/*
 * Checks the validators for e-mail addresses, names and passwords against tables of accepted and
 * refused input, with null among the refused.
 */
#include <gtest/gtest.h>

#include "cloud/Common/CloudFieldChecks.h"

TEST(FieldChecks, EmailAddresses)
{
    struct Case {
        const wchar_t* address;
        bool valid;
    };
    // Some rows only make sense in pairs. "museum" and "abcdef" both have six letters, so length
    // alone does not decide a top-level domain. A space inside quotes needs a backslash before it.
    // An underscore passes before the at sign but not after it.
    const Case cases[] = {
        {L"a@b.cd", true},
        {L"ab@c.d", false},  // three characters after the at sign
        {L"a@b.c", false},
        {L"mail@host.museum", true},
        {L"mail@host.abcdef", false},
        {L"mail@host.COM", true},
        {L"first.last@mail.example.co.uk", true},
        {L"ab@.com", true},  // empty labels part
        {L"ab@x..y.com", false},
        {L"ab.@x.com", false},
        {L".ab@x.com", false},
        {L"a..b@x.com", false},
        {L"\"a\\ b\"@x.com", true},
        {L"\"a b\"@x.com", false},
        {L"a\"b@x.com", false},
        {L"a_b@x_y.com", false},
        {L"a_b@x-y.com", true},
        {L"a@h\u00e9st.com", false},
        {L"\u00e9l\u00e8ve@host.com", true},
        {L"  mail@host.com  ", true},
        {L"a@b@c.com", false},
        {L"@ab.com", false},
        {L"a+tag@x.info", true},
        {L"a@x.c0", false},
        {L"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidEmailAddress(c.address), c.valid) << c.address;
    EXPECT_FALSE(IsValidEmailAddress(nullptr));
}

TEST(FieldChecks, NamesPasswordsAndParts)
{
    EXPECT_TRUE(IsValidName(L" Ada "));
    EXPECT_FALSE(IsValidName(L" \t "));
    EXPECT_FALSE(IsValidName(nullptr));
    EXPECT_TRUE(IsValidPassword(L"abcd"));
    // Four spaces pass as a password, while a name needs something other than blanks.
    EXPECT_TRUE(IsValidPassword(L"    "));
    EXPECT_FALSE(IsValidPassword(L"abc"));
    EXPECT_FALSE(IsValidPassword(nullptr));
    // An empty local part passes here although "@ab.com" fails above, so checking the parts alone
    // does not settle a whole address.
    EXPECT_TRUE(EmailPartIsValid(L"", 0, kEmailLocalPart));
    EXPECT_TRUE(EmailPartIsValid(L"anything at all", 15, 7));
    EXPECT_FALSE(EmailPartIsValid(L"toolong", 7, kEmailTopLevelDomain));
}
