// The character type follows the user's locale, a UTF-8 one even where the system lacks its
// language; numbers stay "C" whatever the user's locale.
#include <gtest/gtest.h>

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "ProcessLocale.h"

namespace {

constexpr const char* kVariables[] = {"LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LANG"};

class ProcessLocaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The string is copied because a later setlocale call may overwrite the one it returned.
        m_previous = std::setlocale(LC_ALL, nullptr);
        for (const char* variable : kVariables) {
            const char* value = std::getenv(variable);
            // An unset variable is stored as nullopt, apart from one set to an empty string, so
            // that TearDown can put back either state.
            m_environment.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(variable);
        }
        std::setlocale(LC_ALL, "C");
    }
    void TearDown() override
    {
        // Entries were pushed in the order of kVariables, so the same index pairs a variable with
        // its old value.
        for (size_t i = 0; i < std::size(kVariables); ++i) {
            if (m_environment[i]) setenv(kVariables[i], m_environment[i]->c_str(), 1);
            else unsetenv(kVariables[i]);
        }
        std::setlocale(LC_ALL, m_previous.c_str());
    }

private:
    std::string m_previous;
    std::vector<std::optional<std::string>> m_environment;
};

TEST_F(ProcessLocaleTest, TheCharacterTypeFollowsTheUserAndNumbersStayC)
{
    const struct {
        const char* variable;
        const char* value;
        const char* codeset;
    } cases[] = {
        {nullptr, nullptr, "ANSI_X3.4-1968"},
        {"LANG", "C.UTF-8", "UTF-8"},
        // Generated or not on this system.
        {"LANG", "de_DE.UTF-8", "UTF-8"},
        {"LC_ALL", "de_DE.utf8@euro", "UTF-8"},
        {"LC_CTYPE", "xx_YY.UTF-8", "UTF-8"},
        {"LANG", "xx_YY", "ANSI_X3.4-1968"},
    };
    for (const auto& c : cases) {
        const std::string name = c.variable ? std::string(c.variable) + "=" + c.value : "unset";
        // Each case starts from "C", so a locale the previous case set cannot make this one pass.
        std::setlocale(LC_ALL, "C");
        if (c.variable) setenv(c.variable, c.value, 1);
        // German writes a decimal comma, so the checks for "C" and "." fail if the user's
        // LC_NUMERIC is followed.
        setenv("LC_NUMERIC", "de_DE.UTF-8", 1);
        vx::ProcessLocale::FollowUserCharacterType();
        EXPECT_STREQ(nl_langinfo(CODESET), c.codeset) << name;
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C") << name;
        EXPECT_STREQ(std::localeconv()->decimal_point, ".") << name;
        // Cleared so that the next case sees its own variable alone: a leftover LC_ALL would
        // override LC_CTYPE and LANG. LC_NUMERIC is set anew in each pass and put back by
        // TearDown.
        if (c.variable) unsetenv(c.variable);
    }
}

}  // namespace
