/*
 * Tests text objects through their handles, in wide and UTF-8 host form. The cases check that the
 * two forms agree, that ill-formed input turns into U+FFFD, that copies are independent, and that
 * bad arguments raise errors. The last test replaces the process-wide raise procedure and has to
 * put the default back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "text/CoreTextEntries.h"
#include "text/CoreTextRaise.h"
#include "RaisedCoreCode.h"
#include "VxErrors.h"

using namespace vx::core;

namespace {

// Owns one handle and destroys it at the end of the scope. Two owners must not share a handle,
// since each would destroy it.
struct TextHandle {
    ASText handle;
    explicit TextHandle(ASText h) : handle(h) {}
    ~TextHandle() { ASExtra_TextDestroy(handle); }
};

}  // namespace

TEST(ASText, NewTextIsEmptyInBothForms)
{
    TextHandle text(ASExtra_TextNew());
    EXPECT_TRUE(ASExtra_TextIsEmpty(text.handle));
    EXPECT_STREQ(ASExtra_TextGetUnicode(text.handle), L"");
    EXPECT_STREQ(ASExtra_TextGetString(text.handle, 0), "");
}

TEST(ASText, WideAndHostFormsAgreeBeyondTheBasicPlane)
{
    const wchar_t* wide = L"Gr\u00FC\u00DFe \u20AC\U0001F600";
    // The literal is split before the e because a hex escape takes in every hex digit that follows
    // it.
    const char* utf8 = "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC\xF0\x9F\x98\x80";
    TextHandle fromWide(ASExtra_TextFromUnicode(wide, 1));
    TextHandle fromHost(ASExtra_TextFromString(utf8, 0));
    EXPECT_FALSE(ASExtra_TextIsEmpty(fromWide.handle));
    EXPECT_STREQ(ASExtra_TextGetString(fromWide.handle, 0), utf8);
    EXPECT_STREQ(ASExtra_TextGetUnicode(fromHost.handle), wide);
}

TEST(ASText, IllFormedHostTextReadsAsReplacementCharacters)
{
    const struct {
        const char* utf8;
        const wchar_t* wide;
    } cases[] = {
        {"a\xFF" "b", L"a\uFFFDb"},
        {"\xC0\xAF", L"\uFFFD\uFFFD"},              // overlong slash
        {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},    // encoded surrogate
        {"x\xE2\x82", L"x\uFFFD"},                  // cut short
        {"\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
    };
    for (const auto& c : cases) {
        TextHandle text(ASExtra_TextFromString(c.utf8, 0));
        EXPECT_STREQ(ASExtra_TextGetUnicode(text.handle), c.wide) << c.utf8;
    }
}

TEST(ASText, InvalidWideCharactersBecomeReplacementsInHostText)
{
    // Spelled as numbers because a universal character name cannot denote a surrogate or a value
    // past U+10FFFF. The final 0 ends the string.
    const wchar_t wide[] = {L'a', static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000), 0};
    TextHandle text(ASExtra_TextFromUnicode(wide, 1));
    EXPECT_STREQ(ASExtra_TextGetString(text.handle, 0), "a\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(ASText, DupIsIndependentAndSetReplacesBothForms)
{
    TextHandle original(ASExtra_TextFromUnicode(L"first", 1));
    // Reads the host form before copying, so a form already produced for the original must not
    // show up in the copy once the copy is changed.
    EXPECT_STREQ(ASExtra_TextGetString(original.handle, 0), "first");
    TextHandle copy(ASExtra_TextDup(original.handle));
    ASExtra_TextSetUnicode(copy.handle, L"\u00E9t\u00E9");
    EXPECT_STREQ(ASExtra_TextGetUnicode(copy.handle), L"\u00E9t\u00E9");
    EXPECT_STREQ(ASExtra_TextGetString(copy.handle, 0), "\xC3\xA9t\xC3\xA9");
    EXPECT_STREQ(ASExtra_TextGetUnicode(original.handle), L"first");
    EXPECT_STREQ(ASExtra_TextGetString(original.handle, 0), "first");

    // The source is the text's own buffer, so the new value must survive the replacement of the
    // old one.
    ASExtra_TextSetUnicode(copy.handle, ASExtra_TextGetUnicode(copy.handle));
    EXPECT_STREQ(ASExtra_TextGetUnicode(copy.handle), L"\u00E9t\u00E9");
    ASExtra_TextSetUnicode(copy.handle, L"");
    EXPECT_TRUE(ASExtra_TextIsEmpty(copy.handle));
}

TEST(ASText, NullArgumentsAndUnknownFormatsRaiseBadParameter)
{
    TextHandle text(ASExtra_TextNew());
    const std::function<void()> calls[] = {
        [] { ASExtra_TextFromUnicode(nullptr, 1); },
        [] { ASExtra_TextFromString(nullptr, 0); },
        [] { ASExtra_TextDup(nullptr); },
        [] { ASExtra_TextGetUnicode(nullptr); },
        [] { ASExtra_TextGetString(nullptr, 0); },
        [] { ASExtra_TextSetUnicode(nullptr, L"x"); },
        [&] { ASExtra_TextSetUnicode(text.handle, nullptr); },
        [] { ASExtra_TextIsEmpty(nullptr); },
        [] { ASExtra_TextFromUnicode(L"x", 0); },
        [] { ASExtra_TextFromString("x", 1); },
        [&] { ASExtra_TextGetString(text.handle, 1); },
    };
    for (size_t i = 0; i < std::size(calls); ++i) EXPECT_EQ(RaisedCode(calls[i]), kVxErrBadParameter) << "call " << i;
    // Destroying null is allowed and raises nothing.
    EXPECT_EQ(RaisedCode([] { ASExtra_TextDestroy(nullptr); }), 0);
}

namespace {
// A raise procedure is a plain function pointer, so its lambda cannot capture and has to leave the
// code in a global.
ASErrorCode g_hookedCode = 0;
// A type of its own, so catching it proves that the connected procedure threw and not the default
// path.
struct HookThrow {};
}  // namespace

TEST(ASText, ErrorsGoThroughTheConnectedRaiseProcedure)
{
    SetTextRaiseProc([](ASErrorCode code) {
        g_hookedCode = code;
        throw HookThrow{};
    });
    EXPECT_THROW(ASExtra_TextDup(nullptr), HookThrow);
    EXPECT_EQ(g_hookedCode, kVxErrBadParameter);

    // This procedure returns, so RaiseTextError must go on to the default throw.
    SetTextRaiseProc([](ASErrorCode) {});
    EXPECT_EQ(RaisedCode([] { ASExtra_TextIsEmpty(nullptr); }), kVxErrBadParameter);
    // The procedure is global to the process; left connected, it would still be called for errors
    // raised by later tests.
    SetTextRaiseProc(nullptr);
}
