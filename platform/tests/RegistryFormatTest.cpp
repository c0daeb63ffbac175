/*
 * Exercises the text form of a registry tree in memory, without files: Write turns a RegistryNode
 * into lines, and Read gives back a tree with a damaged flag. One test demands an exact round
 * trip; the others feed hand-made text and check which lines survive. Damage is reported while
 * readable parts are kept, except under a first line that makes the whole text unusable.
 */
#include <gtest/gtest.h>

#include "RegistryFormat.h"

using vx::RegistryFormat;
using vx::RegistryNode;
using vx::RegistryValue;

namespace {

// Characters that a line-based text format could trip over, and code units that have no UTF-8 form.
const std::wstring kAwkward = std::wstring(L"q\"uote \\back\\slash\nnew\rline\ttab ") + L'\0' +
                              L"nul é € 𝄞 \x7f\x85" + static_cast<wchar_t>(0xD800) +
                              static_cast<wchar_t>(0x110000) + static_cast<wchar_t>(-1) + L"} \\u{41}";

TEST(RegistryFormatTest, AnyCharacterInNamesAndDataSurvives)
{
    RegistryNode root;
    root.SetValue(kAwkward, RegistryValue::FromString(kAwkward));
    // The first eight characters of kAwkward end in a backslash, so the path holds a doubled
    // separator before "value". The eight line breaks expected below fit the header, the root's
    // value, three nested keys, two values and the empty key.
    RegistryNode& key = root.OpenPath(L"key \"one\"\\" + kAwkward.substr(0, 8) + L"\\value");
    key.SetValue(L"", RegistryValue::FromMultiString({kAwkward, L"", L" "}));
    key.SetValue(L"value", RegistryValue::FromString(L"key \"x\""));
    root.OpenSubKey(L"empty");

    const std::string text = RegistryFormat::Write(root);
    const RegistryFormat::Parsed parsed = RegistryFormat::Read(text);
    EXPECT_FALSE(parsed.damaged) << text;
    EXPECT_EQ(parsed.root, root) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 8) << text;  // no line break inside a token
}

TEST(RegistryFormatTest, DamagedLinesAreSkippedAndReported)
{
    const std::string header = "velox-registry 1\n";
    // Numbers go one past their type: 4294967296 is 2^32 and 18446744073709551616 is 2^64. The
    // escape with nine hex digits exceeds 32 bits, while kAwkward shows that values above
    // Unicode's range must still be read. The raw bytes are broken UTF-8: a lead byte alone, an
    // overlong zero and an encoded surrogate.
    const struct {
        const char* line;
    } damaged[] = {
        {"bogus"},
        {"value \"n\" sz"},
        {"value \"n\" sz \"unterminated"},
        {"value \"n\" sz \"a\"\"b\""},
        {"value \"n\" sz \"a\"  "},
        {"value \"n\" dword 4294967296"},
        {"value \"n\" dword -1"},
        {"value \"n\" dword 0x10"},
        {"value \"n\" qword 18446744073709551616"},
        {"value \"n\" binary abc"},
        {"value \"n\" binary zz"},
        {"value \"n\" expand-sz \"x\""},
        {"value \"n\" sz \"\\q\""},
        {"value \"n\" sz \"\\u{}\""},
        {"value \"n\" sz \"\\u{110000000}\""},
        {"value \"n\" sz \"\xC3\""},
        {"value \"n\" sz \"\xC0\x80\""},
        {"value \"n\" sz \"\xED\xA0\x80\""},
        {"value \"n\" multi-sz \"a\" b"},
        {"value n sz \"x\""},
        {""},
    };
    for (const auto& d : damaged) {
        // The bad line sits between two good ones, so a count of 2 proves both that it was dropped
        // and that reading went on after it.
        const std::string text = header + "value \"good\" dword 1\n" + d.line + "\nvalue \"after\" dword 2\n";
        const RegistryFormat::Parsed parsed = RegistryFormat::Read(text);
        EXPECT_TRUE(parsed.damaged) << d.line;
        EXPECT_EQ(parsed.root.Values().size(), 2u) << d.line;
    }
}

// A flipped byte in the first line loses no key; a file of another version is not read as this one.
TEST(RegistryFormatTest, ADamagedFirstLineKeepsTheLinesAfterIt)
{
    const std::string body = "key \"A\"\nvalue \"a\" dword 1\n";
    // A first line that no longer reads as "velox-registry" is passed over and key A is kept. One
    // that does, but is followed by anything other than a plain 1, yields no keys; a trailing
    // carriage return is enough for that.
    const struct {
        std::string first;
        size_t keys;
    } cases[] = {{"velox-regisrty 1", 1}, {"", 1}, {"\x01\x02", 1}, {"velox-registry 2", 0}, {"velox-registry 1\r", 0}};
    for (const auto& c : cases) {
        const RegistryFormat::Parsed parsed = RegistryFormat::Read(c.first + "\n" + body);
        EXPECT_TRUE(parsed.damaged) << c.first;
        EXPECT_EQ(parsed.root.SubKeys().size(), c.keys) << c.first;
    }
}

// Cut short, the last line has lost its break: "dword 12" of "dword 123" is not taken as a value.
TEST(RegistryFormatTest, ALastLineCutShortIsNotRead)
{
    const std::string whole = "velox-registry 1\nkey \"A\"\nvalue \"a\" dword 123\n";
    // The first cut ends in "dword 12", the second in "dword 123" without its break. Both are
    // refused, because a reader cannot tell a complete number from a shortened one.
    for (const size_t cut : {whole.size() - 2, whole.size() - 1}) {
        const RegistryFormat::Parsed parsed = RegistryFormat::Read(whole.substr(0, cut));
        EXPECT_TRUE(parsed.damaged) << cut;
        const RegistryNode* key = parsed.root.FindPath(L"A");
        // The key's own line kept its break, so the key is there without its value.
        ASSERT_NE(key, nullptr) << cut;
        EXPECT_EQ(key->FindValue(L"a"), nullptr) << cut;
    }
    EXPECT_FALSE(RegistryFormat::Read(whole).damaged);
}

TEST(RegistryFormatTest, ValuesOfAnUnreadableKeyAreNotPutElsewhere)
{
    // Three key lines are unusable: a name holding a backslash, an empty name, and no name at all.
    // The values after each must be dropped until the next good key line, landing neither in A,
    // the last good key, nor in the root.
    const std::string text = "velox-registry 1\n"
                             "key \"A\"\n"
                             "value \"a\" dword 1\n"
                             "key \"A\" \"bad\\\\name\"\n"
                             "value \"stray\" dword 2\n"
                             "key \"A\" \"\"\n"
                             "value \"stray\" dword 3\n"
                             "key\n"
                             "value \"stray\" dword 4\n"
                             "key \"B\"\n"
                             "value \"b\" dword 5\n";
    const RegistryFormat::Parsed parsed = RegistryFormat::Read(text);
    EXPECT_TRUE(parsed.damaged);
    RegistryNode expected;
    expected.OpenSubKey(L"A").SetValue(L"a", RegistryValue::FromDWord(1));
    expected.OpenSubKey(L"B").SetValue(L"b", RegistryValue::FromDWord(5));
    EXPECT_EQ(parsed.root, expected);
}

TEST(RegistryFormatTest, AnUnknownFirstLineMakesTheWholeTextUnreadable)
{
    for (const char* text : {"velox-registry 2\nvalue \"a\" dword 1\n", "garbage\x01\x02", "\n"}) {
        const RegistryFormat::Parsed parsed = RegistryFormat::Read(text);
        EXPECT_TRUE(parsed.damaged) << text;
        EXPECT_TRUE(parsed.root.IsEmpty()) << text;
    }
    // Empty text is no damage at this level. The store does report a file of zero bytes as
    // damaged, so that distinction has to be made outside Read.
    EXPECT_FALSE(RegistryFormat::Read("").damaged);
}

}  // namespace
