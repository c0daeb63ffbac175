// The colour scheme kept in the settings, and the zoom steps.
#include <gtest/gtest.h>

#include <optional>

#include "frame/CVxAVColorScheme.h"
#include "document/CVxZoomSteps.h"
#include "RegistryStore.h"
#include "ScratchRegistry.h"
#include "Registry/QzRegistryPath.h"
#include "ProgramCommandIds.h"

namespace {

// Reading also repairs the setting: "after" is what the registry holds once ReadStored has run, so
// a missing value, "Gray" and "blue" are each replaced there by "white". Matching is
// case-sensitive, which is why "Gray" does not give the gray scheme.
TEST(ColorScheme, OnlyExactNamesChooseASchemeAndAnythingElseBecomesWhite)
{
    struct Case {
        const wchar_t* stored;  // null: no value
        int scheme;
        const wchar_t* after;
    } const cases[] = {
        {nullptr, ProgramCommandIds::kColorSchemeWhite, L"white"},  {L"white", ProgramCommandIds::kColorSchemeWhite, L"white"},
        {L"gray", ProgramCommandIds::kColorSchemeGray, L"gray"},     {L"darkgray", ProgramCommandIds::kColorSchemeDarkGray, L"darkgray"},
        {L"Gray", ProgramCommandIds::kColorSchemeWhite, L"white"},   {L"blue", ProgramCommandIds::kColorSchemeWhite, L"white"},
    };
    for (const Case& c : cases) {
        ScratchRegistry registry;
        const vx::RegistryStore store(vx::RegistryRoot::CurrentUser);
        const std::wstring key = QzRegistryPathOf(kQzRegSettings);
        if (c.stored) store.SetValue(key, L"colorscheme", vx::RegistryValue::FromString(c.stored));
        EXPECT_EQ(CVxAVColorScheme::ReadStored(), c.scheme) << (c.stored ? c.stored : L"(none)");
        // Must come after ReadStored, since that call writes the corrected name; beforehand the
        // first case would have no value at all.
        EXPECT_EQ(store.GetString(key, L"colorscheme"), c.after);
    }
}

TEST(ColorScheme, StoringTakesAnUnknownCommandAsWhite)
{
    ScratchRegistry registry;
    EXPECT_EQ(CVxAVColorScheme::Store(ProgramCommandIds::kColorSchemeDarkGray), ProgramCommandIds::kColorSchemeDarkGray);
    // Dark gray is stored first, so finding "white" below shows that an unknown command overwrites
    // the earlier choice instead of leaving it.
    EXPECT_EQ(CVxAVColorScheme::Store(32885), ProgramCommandIds::kColorSchemeWhite);
    EXPECT_EQ(vx::RegistryStore(vx::RegistryRoot::CurrentUser).GetString(QzRegistryPathOf(kQzRegSettings), L"colorscheme"),
              L"white");
}

TEST(ZoomSteps, TheNextStepIsCountedInWholePerCent)
{
    // Zooms are factors, 1.0 being 100 per cent. Rounding comes before the search: 0.9999 counts
    // as 100, so the step in is 1.25 and not 1.0, and 0.125 counts as 13, so the step out is 0.12.
    // A zoom between steps, such as 0.3, goes to its neighbours 0.5 and 0.25. At either end of the
    // range there is no step, hence nullopt.
    struct Case {
        double zoom;
        std::optional<double> in, out;
    } const cases[] = {
        {1.0, 1.25, 0.75}, {0.9999, 1.25, 0.75}, {0.3, 0.5, 0.25}, {0.125, 0.25, 0.12},
        {0.01, 0.06, std::nullopt}, {64, std::nullopt, 32}, {0.06, 0.12, 0.01},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CVxZoomSteps::StepIn(c.zoom), c.in) << c.zoom;
        EXPECT_EQ(CVxZoomSteps::StepOut(c.zoom), c.out) << c.zoom;
    }
}

}  // namespace
