/*
 * Checks the path from resource text to finished string: translating wide format strings,
 * formatting with them, parsing string tables, and looking texts up by language and current
 * module. The later tests build on the earlier pieces, as a module's table supplies the format
 * that ModuleState then fills in. The current module and language are shared state, so the last
 * test changes them in nested steps and puts the language back.
 */
#include <gtest/gtest.h>

#include "model/ModuleStateScope.h"
#include "model/ResourceRegistry.h"
#include "model/StringFormat.h"

using namespace vx::fw;

namespace {

TEST(StringFormat, TranslatesWideFormatSemantics)
{
    // In the input %s and %c mean wide arguments, so they gain an l, while %hs and %S mean narrow
    // ones and become %s. Flags, widths and %% pass through, and a lone % at the end is kept as it
    // is.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"%s %d", L"%ls %d"},
        {L"%-10s|%c", L"%-10ls|%lc"},
        {L"%hs and %S", L"%s and %s"},
        {L"%ls stays", L"%ls stays"},
        {L"100%% of %s", L"100%% of %ls"},
        {L"%I64d bytes", L"%lld bytes"},
        {L"%.2f%%", L"%.2f%%"},
        {L"%", L"%"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(StringFormat::ToLibraryFormat(in), out) << in;
}

TEST(StringFormat, FormatsWideNarrowAndLongArguments)
{
    EXPECT_EQ(StringFormat::Format(L"%s %d", L"Velox Zenit", 9), L"Velox Zenit 9");
    EXPECT_EQ(StringFormat::Format(L"%hs/%c", "narrow", L'\u00e9'), L"narrow/\u00e9");
    // The value needs more than 32 bits, so it would come out wrong if the size prefix were lost.
    EXPECT_EQ(StringFormat::Format(L"%I64d", 1LL << 40), L"1099511627776");
    std::wstring longText(5000, L'x');
    // 5000 characters plus two brackets: long results must not be cut to a fixed buffer.
    EXPECT_EQ(StringFormat::Format(L"[%s]", longText.c_str()).size(), 5002u);
    EXPECT_EQ(StringFormat::Format(nullptr), L"");
}

TEST(StringTable, ParsesLinesCommentsEscapesAndSkipsBadLines)
{
    StringTable table;
    // Four lines are valid: 288, 31, 541 and 57344. A name after the id is optional, but a space
    // followed by a lower-case start, a hyphen or no name at all spoils the line. The first entry
    // ends in a carriage return, which must not become part of its text.
    int n = table.Load("# comment\n288\tClose all documents?\r\n31\tLine\\none\\ttab\\\\\n"
                       "x1\tbad id\nno tab\n541\tS\xC3\xA9lection\n57344 ProductName\tVelox Zenit\n"
                       "7 lowerName\tbad name\n8 Bad-Name\tbad name\n9 \tno name\n");
    EXPECT_EQ(n, 4);
    EXPECT_EQ(*table.Find(288), L"Close all documents?");
    EXPECT_EQ(*table.Find(31), L"Line\none\ttab\\");
    EXPECT_EQ(*table.Find(541), L"S\u00e9lection");
    EXPECT_EQ(*table.Find(57344), L"Velox Zenit");
    EXPECT_EQ(table.Find(1), nullptr);
    EXPECT_EQ(table.Find(7), nullptr);
}

TEST(ResourceModule, LanguageOverlayFallsBackToBaseText)
{
    ResourceModule module(L"test");
    module.AddStrings(L"", "1\tOpen\n2\tSave\n");
    // The literal is split because a hex escape takes in every hex digit that follows, and the f
    // of "ffnen" is one.
    module.AddStrings(L"de", "1\t\xC3\x96" "ffnen\n");
    EXPECT_EQ(*module.FindString(1, L"de"), L"\u00d6ffnen");
    // The German strings lack id 2, so the base text answers; a language with no strings at all
    // falls back the same way.
    EXPECT_EQ(*module.FindString(2, L"de"), L"Save");
    EXPECT_EQ(*module.FindString(1, L"fr"), L"Open");
    EXPECT_EQ(module.FindString(3, L"de"), nullptr);
}

// The test program's resources come from tests/resources/manifest.txt, compiled in.
TEST(ModuleState, EachModuleFindsItsOwnCompiledResources)
{
    ResourceModule* program = ResourceRegistry::Find(L"FrameworkTest");
    ASSERT_NE(program, nullptr);
    ResourceModule& plugin = ResourceRegistry::Module(L"plugin");
    // The same id as in the program's own strings, so only the current module decides which text
    // is found.
    plugin.AddStrings(L"", "205\tPlug-in text\n");

    ModuleStateScope outer(program);
    EXPECT_EQ(ModuleState::String(205), L"%s %d");
    EXPECT_EQ(ModuleState::FormatString(205, L"Velox", 9), L"Velox 9");
    EXPECT_EQ(ModuleState::Data(ResourceKind::Data, 7).size(), 5u);
    {
        ModuleStateScope inner(&plugin);
        EXPECT_EQ(ModuleState::String(205), L"Plug-in text");
        // Lookups stay within the current module: the program's data isn't used as a fallback for
        // the plug-in.
        EXPECT_TRUE(ModuleState::Data(ResourceKind::Data, 7).empty());
    }
    // Leaving the inner scope restores the module that was current before it.
    EXPECT_EQ(ModuleState::Current(), program);
    ModuleState::SetLanguage(L"de");
    EXPECT_EQ(ModuleState::String(206), L"Seite %d von %d");
    // The language outlives the scopes, so it is set back to the base for whatever runs next.
    ModuleState::SetLanguage(L"");
    EXPECT_EQ(ModuleState::String(206), L"Page %d of %d");
    // An unknown id gives an empty string here, unlike FindString, which returns null.
    EXPECT_EQ(ModuleState::String(999), L"");
}

}  // namespace
