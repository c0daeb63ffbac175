/*
 * Feeds literal texts to CJsonDocument and checks the parse errors, the typed getters and the
 * decoding of strings. The input includes malformed escapes, broken UTF-8, numbers beyond 32 bits
 * and text with an embedded NUL.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cloud/Common/CJsonDocument.h"

namespace {

// The string passed in is often a temporary that is gone before the getters run, so the tests rely
// on the document keeping its own copy of the text.
CJsonDocument Parsed(const std::string& text) { return CJsonDocument(text.data(), text.size()); }

struct ErrorCase {
    std::string text;
    const char* message;  // null: parses
};

}  // namespace

TEST(JsonDocument, ParsesTheServicesRepliesAndRefusesWhatItMayNotSend)
{
    // Empty text is a case of its own: no error, but no root either. Blanks are refused before the
    // root yet accepted inside it, as in "[1, 2]", and a root must be an object or array. "[1:2]"
    // reports a bad integer because the colon directly follows the digit.
    const ErrorCase cases[] = {
        {R"({"status":"200","n":[1,2.5,true,false,null,"s"]})", nullptr},
        {"{}", nullptr},
        {"[1, 2]", nullptr},
        {"", nullptr},
        {" {}", "Unexpected character"},
        {"\n{}", "Unexpected character"},
        {"\"text\"", "Unexpected character"},
        {"12", "Unexpected character"},
        {"true", "Unexpected character"},
        {"{}{}", "Second root. Only one root allowed"},
        {"{]", "Mismatch closing brace/bracket"},
        {"}", "Mismatch closing brace/bracket"},
        {"[1, 2", "Not all objects/arrays have been properly closed"},
        {"{\"a\":\"x\ty\"}", "Control characters not allowed in strings"},
        {R"({"a":"\u12G4"})", "Bad unicode codepoint"},
        {R"({"a":"\q"})", "Unrecognized escape sequence"},
        {R"({"a":12a})", "Bad integer number"},
        {R"({"a":1.5x})", "Bad float number"},
        {R"({"a":tru})", "Unknown identifier"},
        {R"(["a":1])", "Unexpected character"},
        {R"([1:2])", "Bad integer number"},
    };
    for (const ErrorCase& c : cases) {
        const CJsonDocument document = Parsed(c.text);
        if (c.message) {
            EXPECT_FALSE(document.HasRoot()) << c.text;
            ASSERT_NE(document.Error().message, nullptr) << c.text;
            EXPECT_STREQ(document.Error().message, c.message) << c.text;
        } else {
            EXPECT_EQ(document.Error().message, nullptr) << c.text;
            EXPECT_EQ(document.HasRoot(), !c.text.empty()) << c.text;
        }
    }
}

TEST(JsonDocument, ErrorsNameTheirPlaceAndLine)
{
    const std::string text = "{\"a\":\"\\n\",\n\"b\":\n  x}";
    const CJsonDocument document = Parsed(text);
    EXPECT_STREQ(document.Error().message, "Unexpected character");
    EXPECT_EQ(document.Error().line, 3);
    EXPECT_EQ(*document.Error().position, 'x');

    const CJsonDocument second = Parsed("{}\n{}");
    EXPECT_STREQ(second.Error().message, "Second root. Only one root allowed");
    EXPECT_EQ(second.Error().line, 2);
}

TEST(JsonDocument, TypedGettersFollowPathsAndTypes)
{
    // The name occurs twice on purpose: the first one wins. The number 01 reads as 1 in spite of
    // its leading zero.
    const CJsonDocument reply = Parsed(
        R"({"status":"200","userInfo":{"verified":true,"firstName":"Ada"},"docsRemaining":3,"name":"first",)"
        R"("name":"second","list":["a"],"text":"t","big":-2147483648,"float":1.5e2,"zero":01,)"
        R"("time":1765950000123})");
    std::wstring text;
    int32_t number = 0;
    bool flag = false;
    EXPECT_TRUE(reply.GetString(L"status", text));
    EXPECT_EQ(text, L"200");
    // The value is the string "200", and the getter does not convert it.
    EXPECT_FALSE(reply.GetInt(L"status", number));
    EXPECT_TRUE(reply.GetBool(L"userInfo\\verified", flag));
    EXPECT_TRUE(flag);
    // A path starts at the root, so a nested member is not found by its bare name.
    EXPECT_FALSE(reply.GetBool(L"verified", flag));
    EXPECT_EQ(reply.GetStringOrEmpty(L"name"), L"first");
    // Array elements have no names, so an index does not work as a path step.
    EXPECT_EQ(reply.GetStringOrEmpty(L"list\\0"), L"");
    EXPECT_EQ(reply.FindValue(L"text\\x"), nullptr);
    EXPECT_EQ(reply.FindValue(L"userInfo\\missing\\x"), nullptr);
    EXPECT_TRUE(reply.GetInt(L"docsRemaining", number));
    EXPECT_EQ(number, 3);
    EXPECT_TRUE(reply.GetInt(L"big", number));
    EXPECT_EQ(number, INT32_MIN);
    EXPECT_TRUE(reply.GetInt(L"zero", number));
    EXPECT_EQ(number, 1);
    // A number past 32 bits keeps its low 32 bits, and the rest of the reply stays readable.
    EXPECT_TRUE(reply.GetInt(L"time", number));
    // 1765950000123 is 411 times 2^32 plus 718441467, and that remainder is what the getter
    // returns.
    EXPECT_EQ(number, static_cast<int32_t>(1765950000123LL & 0xFFFFFFFF));
    EXPECT_FLOAT_EQ(reply.FindValue(L"float")->floatValue, 150.0f);
    text = L"untouched";
    EXPECT_FALSE(reply.GetString(L"docsRemaining", text));
    // A getter that fails leaves the caller's variable as it was.
    EXPECT_EQ(text, L"untouched");
}

TEST(JsonDocument, EscapesAreDecodedInPlace)
{
    CJsonDocument reply = Parsed(R"({"e":"caf\u00e9","pair":"\ud83d\ude00","q":"a\"b\/c\\d\n"})");
    const JsonValue* e = reply.FindValue(L"e");
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->stringValue, "caf\xC3\xA9");
    // The halves D83D and DE00 contribute 0x3D shifted by ten and 0x200. With 0x10000 added that
    // is U+1F600, four bytes in UTF-8, not three for each half.
    EXPECT_STREQ(reply.FindValue(L"pair")->stringValue, "\xF0\x9F\x98\x80") << "one well-formed sequence";
    EXPECT_EQ(reply.GetStringOrEmpty(L"e"), L"caf\u00e9");
    EXPECT_EQ(reply.GetStringOrEmpty(L"pair"), L"\U0001F600");
    EXPECT_EQ(reply.GetStringOrEmpty(L"q"), L"a\"b/c\\d\n");
    // The literal is split after \xC3 because the b would otherwise be read as another hex digit.
    // The stray FF, the cut-off C3 and the lone surrogate each become one replacement character,
    // and the b between them survives.
    const CJsonDocument damaged = Parsed("{\"bad\":\"a\xFF\xC3" "b\\ud800\"}");
    EXPECT_EQ(damaged.GetStringOrEmpty(L"bad"), L"a\uFFFD\uFFFDb\uFFFD");
}

TEST(JsonDocument, EscapedSurrogatesPairUpOrReadAsReplacements)
{
    // In "split" the letter A stands between the halves, so they must not be joined across it.
    const CJsonDocument reply = Parsed(R"({"\ud83d\ude00":"name","lone":"\udE00x\uD83D","split":"\ud83d\u0041\ude00"})");
    EXPECT_EQ(reply.GetStringOrEmpty(L"\U0001F600"), L"name") << "a name found by its code point";
    EXPECT_EQ(reply.GetStringOrEmpty(L"lone"), L"\uFFFDx\uFFFD");
    EXPECT_EQ(reply.GetStringOrEmpty(L"split"), L"\uFFFDA\uFFFD");
    EXPECT_STREQ(reply.FindValue(L"lone")->stringValue, "\xEF\xBF\xBDx\xEF\xBF\xBD");
}

TEST(JsonDocument, ManyValuesSpanBlocksAndAnEmbeddedNulEndsTheText)
{
    std::string many = "[";
    for (int i = 0; i < 500; ++i) many += std::to_string(i) + ",";
    many += "\"" + std::string(3000, 'x') + "\"]";
    const CJsonDocument document = Parsed(many);
    ASSERT_TRUE(document.HasRoot());
    int count = 0;
    const JsonValue* last = nullptr;
    // Counts 500 numbers and the closing string, which is left in last.
    for (const JsonValue* v = document.Root()->firstChild; v; v = v->nextSibling, ++count) last = v;
    EXPECT_EQ(count, 501);
    EXPECT_EQ(std::strlen(last->stringValue), 3000u);

    const char withNul[] = "{\"a\":1}\0garbage";
    // The size leaves out only the terminator the compiler adds, so the inner NUL and the text
    // after it are passed in. Parsing has to stop at that NUL, or the garbage would be an error.
    const CJsonDocument cut(withNul, sizeof withNul - 1);
    EXPECT_TRUE(cut.HasRoot());
}
