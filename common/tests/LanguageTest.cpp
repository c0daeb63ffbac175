/*
 * Checks how the system locale becomes a language code and how a bundle of translated messages is
 * found, loaded and made current. The fixture writes one German bundle into a scratch data folder
 * and steers the choice through LANG; the tests set the partner marker in a scratch registry, call
 * the loader and see which text QzLoadString returns. A current bundle serves the whole program,
 * so TearDown removes it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "ScratchRegistry.h"
#include "Utilities/QzLanguage.h"
#include "Utilities/QzModuleStrings.h"

namespace {

class Language : public ::testing::Test {
protected:
    void SetUp() override
    {
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        data.MoveHere("XDG_DATA_DIRS");
        data.Write("Velox/Zenit/9.0/Lang/DE/VeloxPDF.strings",
                   "18028 = Fehler\n18045 = \"%s\" kann nicht gel\xC3\xB6scht werden.\n"
                   "18042 = Kopieren %s %n\n18030 = 100%% falsch\n");
    }
    void TearDown() override { QzSetStringOverlay(nullptr); }
    static void SetLocale(const char* locale) { setenv("LANG", locale, 1); }

    ScratchRegistry registry;
    ScratchFolder data;
};

TEST_F(Language, SystemLocaleToLanguageCode)
{
    struct Case {
        const char* locale;
        const wchar_t* code;
    };
    // Covers the forms a locale can take: with and without a codeset, with a modifier, and empty.
    // Nynorsk shares the code NB, and a language without a code falls back to EN.
    for (const Case& test : {Case{"nn_NO.UTF-8", L"NB"}, Case{"ja_JP.UTF-8", L"EN"}, Case{"de_DE.UTF-8", L"DE"},
                             Case{"pt_BR", L"PT"}, Case{"sv_SE.UTF-8@euro", L"SV"}, Case{"C", L"EN"}, Case{"", L"EN"},
                             // Three-letter languages have no two-letter code: not Finnish, not Russian.
                             Case{"fil_PH.UTF-8", L"EN"}, Case{"rue_UA", L"EN"}, Case{"C.UTF-8", L"EN"}}) {
        SetLocale(test.locale);
        EXPECT_EQ(GetDefaultLanguageCode(), test.code) << test.locale;
    }
    EXPECT_TRUE(IsKnownLanguageCode(L"DA"));
    EXPECT_FALSE(IsKnownLanguageCode(L"da"));
}

TEST_F(Language, NothingLoadsWithoutThePartnerMarker)
{
    SetLocale("de_DE.UTF-8");
    ScratchRegistry::SetMachineString(L"SOFTWARE\\Velox\\Zenit\\9.0\\Settings", L"installsource", L"web");
    EXPECT_EQ(LoadLanguageResourceDll(L"VeloxPDF", true, nullptr), nullptr);
    EXPECT_EQ(QzLoadString(18028), L"Error");
}

TEST_F(Language, PartnerEditionLoadsTheBundleAsData)
{
    ScratchRegistry::SetMachineString(L"SOFTWARE\\Velox\\Zenit\\9.0\\Settings", L"installsource", L"partner-2024");
    SetLocale("en_US.UTF-8");
    EXPECT_EQ(LoadLanguageResourceDll(L"VeloxPDF", true, nullptr), nullptr) << "English needs no bundle";
    SetLocale("de_DE.UTF-8");
    // The locale and marker are right here, so it is the path in the module name that gets
    // refused.
    EXPECT_EQ(LoadLanguageResourceDll(L"../VeloxPDF", true, nullptr), nullptr);
    std::wstring code;
    const auto bundle = LoadLanguageResourceDll(L"VeloxPDF", false, &code);
    ASSERT_NE(bundle, nullptr);
    EXPECT_STREQ(bundle->Find(18028), L"Fehler");
    EXPECT_TRUE(code.empty());
    EXPECT_EQ(QzLoadString(18028), L"Error") << "not current yet";
    ASSERT_NE(LoadLanguageResourceDll(L"VeloxPDF", true, &code), nullptr);
    EXPECT_EQ(code, L"DE");
    EXPECT_EQ(QzLoadString(18028), L"Fehler");
    EXPECT_EQ(QzLoadString(18029), L"Warning") << "untranslated messages stay";
    EXPECT_EQ(QzLoadString(18045), L"\"%s\" kann nicht gel\u00F6scht werden.");
    // The German text has %s and %n where the English has two %s, so the English one is kept. In
    // 18045 the conversions agree and the translation is used.
    EXPECT_EQ(QzLoadString(18042), L"Cannot copy \"%s\" to \"%s\".") << "other conversions than the original's";
    EXPECT_EQ(QzLoadString(18030), L"100%% falsch");
    SetLocale("fr_FR.UTF-8");
    EXPECT_EQ(LoadLanguageResourceDll(L"VeloxPDF", true, nullptr), nullptr) << "no French bundle";
}

}  // namespace
