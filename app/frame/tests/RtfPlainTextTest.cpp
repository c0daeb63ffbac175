/*
 * Checks that RtfPlainText::Convert turns RTF into bare text, including input that is empty, cut
 * off or very deeply nested.
 */
#include <gtest/gtest.h>

#include "frame/RtfPlainText.h"

TEST(RtfPlainText, KeepsTheTextAndDropsMarkupTablesAndHiddenGroups)
{
    struct Case {
        const char* rtf;
        const wchar_t* text;
    };
    const Case cases[] = {
        {R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;}\b Bold\b0  text\par next})",
         L"Bold text\nnext"},
        {R"({\rtf1 caf\'e9 \u8364? and \{braces\}\tab end})", L"caf\u00e9 \u20ac and {braces}\tend"},
        {R"({\rtf1{\*\generator Writer;}{\info{\title Hidden}}Shown})", L"Shown"},
        {R"({\rtf1 cut off\)", L"cut off"},
        {"", L""},
    };
    for (const Case& c : cases) EXPECT_EQ(RtfPlainText::Convert(c.rtf), c.text) << c.rtf;
}

TEST(RtfPlainText, DeepNestingStaysBounded)
{
    // A converter that called itself for each group would need 100000 nested calls here, enough to
    // exhaust a typical stack.
    const std::string deep = "{\\rtf1 " + std::string(100000, '{') + "x" + std::string(100000, '}') + "}";
    EXPECT_EQ(RtfPlainText::Convert(deep), L"x");
}
