/*
 * Tests storing cabinets in the registry and loading them back through the cabinet entries. Where
 * the stored form itself matters, a RegistryStore reads or writes the same keys directly, without
 * the cabinet code. The fixture connects the atom procedures before each test, because storing or
 * loading an atom raises without them.
 */
#include <gtest/gtest.h>

#include <string>

#include "CabinetSamples.h"
#include "RaisedCoreCode.h"
#include "RegistryStore.h"
#include "ScratchRegistry.h"
#include "VxErrors.h"
#include "cabinet/CabinetEntries.h"

using namespace vx::core;

namespace {

// The cabinet entries take narrow paths and RegistryStore wide ones, so each path exists twice and
// both spellings must stay equal.
constexpr char kCurrent[] = "Software\\Velox\\Zenit\\9.0\\Settings\\Preferences";
constexpr char kOlder[] = "Software\\Velox\\Zenit\\8.0\\Settings\\Preferences";
constexpr wchar_t kCurrentWide[] = L"Software\\Velox\\Zenit\\9.0\\Settings\\Preferences";
constexpr wchar_t kOlderWide[] = L"Software\\Velox\\Zenit\\8.0\\Settings\\Preferences";

class CabinetRegistryTest : public testing::Test {
protected:
    void SetUp() override { CabinetSamples::UseCoreAtoms(); }

    // Stores a cabinet with one int under the key path.
    static void StoreInt(const char* keyPath, const char* key, ASInt32 value)
    {
        Cab cab = ASExtra_CabNew();
        ASExtra_CabPutInt(cab, key, value);
        EXPECT_TRUE(ASExtra_CabStoreToRegistry(cab, keyPath));
        ASExtra_CabDestroy(cab);
    }

    // Loads from kCurrent with the given older path. A result of -1 means that no int was found
    // under the key, so tests using this must not store -1.
    static ASInt32 LoadInt(const char* older, const char* key)
    {
        Cab cab = ASExtra_CabLoadFromRegistry(kCurrent, older);
        const ASInt32 value = ASExtra_CabGetInt(cab, key, -1);
        ASExtra_CabDestroy(cab);
        return value;
    }

    // Members are built in this order and destroyed in reverse, so the ScratchRegistry is there
    // before the store and outlasts it.
    ScratchRegistry registry;
    const vx::RegistryStore store{vx::RegistryRoot::CurrentUser};
};

TEST_F(CabinetRegistryTest, EveryKindAndTypeSurvivesStoreAndLoad)
{
    Cab cab = ASExtra_CabNew();
    CabinetSamples::PutAll(cab);
    ASSERT_TRUE(ASExtra_CabStoreToRegistry(cab, kCurrent));
    // Destroyed before loading, so the values checked below can come only from the registry.
    ASExtra_CabDestroy(cab);

    Cab loaded = ASExtra_CabLoadFromRegistry(kCurrent, nullptr);
    for (const CabinetSample& sample : CabinetSamples::All()) {
        EXPECT_EQ(ASExtra_CabGetType(loaded, sample.key), sample.type) << sample.key;
        sample.expect(loaded, sample.key);
    }
    ASExtra_CabDestroy(loaded);
}

// Pins the stored form, which a round trip cannot do: if encoding and decoding changed together,
// the test above would still pass while existing settings became unreadable.
TEST_F(CabinetRegistryTest, LayoutIsOneSubkeyPerCabinetAndOneTaggedValuePerKey)
{
    Cab cab = ASExtra_CabNew();
    CabinetSamples::PutAll(cab);
    ASSERT_TRUE(ASExtra_CabStoreToRegistry(cab, kCurrent));
    ASExtra_CabDestroy(cab);

    const std::wstring sub = std::wstring(kCurrentWide) + L"\\kSub";
    // The shortest text that reads back as the same double, not 0.10000000000000001.
    EXPECT_EQ(store.GetString(kCurrentWide, L"kDouble"), L"double:0.1");
    EXPECT_EQ(store.GetString(kCurrentWide, L"kDoubleNegative"), L"double:-2.9");
    // The sample puts 5, which the cabinet keeps as 1.
    EXPECT_EQ(store.GetString(kCurrentWide, L"kBoolTrue"), L"bool:1");
    EXPECT_EQ(store.GetString(kCurrentWide, L"kAtom"), L"atom:FitWidth");
    // The block contains zero bytes, so the full size shows that it was not cut at one of them.
    EXPECT_EQ(store.GetBinary(kCurrentWide, L"kBinary").size(), 5u);
    EXPECT_EQ(store.GetString(sub, L"inner"), L"int:7");
    EXPECT_EQ(store.GetString(sub + L"\\deeper", L"flag"), L"bool:1");
    // A sub-cabinet is a subkey only, with no value of the same name beside it.
    EXPECT_FALSE(store.GetValue(kCurrentWide, L"kSub"));
}

// Each name is used for a sub-cabinet and for an int within it, so it passes both as a subkey name
// and as a value name. The list holds keys that would meet if escaping were incomplete: a
// backslash is stored as "%5C", while the key "%5C" is stored as "%255C".
TEST_F(CabinetRegistryTest, AnyKeyNameComesBack)
{
    Cab cab = ASExtra_CabNew();
    const char* names[] = {"", "a\\b", "%", "%25", "%5C", "\\", "x%"};
    for (const char* name : names) {
        Cab sub = ASExtra_CabNew();
        ASExtra_CabPutInt(sub, name, 1);
        // From here cab owns sub, so destroying cab is enough.
        ASExtra_CabPutCab(cab, name, sub);
    }
    ASSERT_TRUE(ASExtra_CabStoreToRegistry(cab, kCurrent));
    ASExtra_CabDestroy(cab);

    Cab loaded = ASExtra_CabLoadFromRegistry(kCurrent, nullptr);
    for (const char* name : names)
        EXPECT_EQ(ASExtra_CabGetInt(ASExtra_CabGetCab(loaded, name), name, 0), 1) << '"' << name << '"';
    ASExtra_CabDestroy(loaded);
}

TEST_F(CabinetRegistryTest, StoreReplacesTheWholeSubtree)
{
    Cab cab = ASExtra_CabNew();
    CabinetSamples::PutAll(cab);
    ASSERT_TRUE(ASExtra_CabStoreToRegistry(cab, kCurrent));
    ASExtra_CabDestroy(cab);
    // The second store has a single int, so anything else found afterwards is left over from the
    // first.
    StoreInt(kCurrent, "only", 3);

    Cab loaded = ASExtra_CabLoadFromRegistry(kCurrent, nullptr);
    EXPECT_EQ(ASExtra_CabGetInt(loaded, "only", 0), 3);
    EXPECT_FALSE(ASExtra_CabKnown(loaded, "kSub"));
    EXPECT_FALSE(ASExtra_CabKnown(loaded, "kText"));
    ASExtra_CabDestroy(loaded);
    EXPECT_TRUE(store.EnumSubKeys(kCurrentWide).empty());
}

TEST_F(CabinetRegistryTest, OlderKeyIsReadOnlyWhenTheCurrentOneIsAbsent)
{
    EXPECT_EQ(LoadInt(kOlder, "v"), -1);
    StoreInt(kOlder, "v", 8);
    EXPECT_EQ(LoadInt(kOlder, "v"), 8);
    // Comes right after a load that used the older key, and so shows that loading does not copy
    // the older values to the current key.
    EXPECT_EQ(LoadInt(nullptr, "v"), -1);
    EXPECT_EQ(LoadInt("", "v"), -1);

    // An empty key still counts as present: it loads as an empty cabinet, and the 8 under the
    // older key is not looked at.
    ASSERT_TRUE(store.CreateKey(kCurrentWide));
    EXPECT_EQ(LoadInt(kOlder, "v"), -1);
    StoreInt(kCurrent, "v", 9);
    EXPECT_EQ(LoadInt(kOlder, "v"), 9);
    // Storing under the current key leaves the older one as it was.
    EXPECT_EQ(store.GetString(kOlderWide, L"v"), L"int:8");
}

// Each refused value fails at its own step: a DWORD is neither binary nor string, "12" has no
// colon, "float" is not a known tag, "12x" leaves a character unread, and 4294967296 is 2 to the
// power 32, too large for ASInt32.
TEST_F(CabinetRegistryTest, ValuesOfOtherFormsAreSkipped)
{
    store.SetValue(kCurrentWide, L"dword", vx::RegistryValue::FromDWord(1));
    store.SetValue(kCurrentWide, L"untagged", vx::RegistryValue::FromString(L"12"));
    store.SetValue(kCurrentWide, L"unknownTag", vx::RegistryValue::FromString(L"float:1"));
    store.SetValue(kCurrentWide, L"badInt", vx::RegistryValue::FromString(L"int:12x"));
    store.SetValue(kCurrentWide, L"tooBig", vx::RegistryValue::FromString(L"int:4294967296"));
    store.SetValue(kCurrentWide, L"good", vx::RegistryValue::FromString(L"int:12"));
    Cab loaded = ASExtra_CabLoadFromRegistry(kCurrent, nullptr);
    for (const char* key : {"dword", "untagged", "unknownTag", "badInt", "tooBig"})
        EXPECT_FALSE(ASExtra_CabKnown(loaded, key)) << key;
    // A skipped value must not keep the others from loading.
    EXPECT_EQ(ASExtra_CabGetInt(loaded, "good", 0), 12);
    ASExtra_CabDestroy(loaded);
}

// All three paths count as nothing but backslashes, the empty one too, because all_of is true when
// there are no characters.
TEST_F(CabinetRegistryTest, PathsNamingNoKeyAreRefused)
{
    Cab cab = ASExtra_CabNew();
    for (const char* path : {"", "\\", "\\\\"}) {
        EXPECT_EQ(RaisedCode([&] { ASExtra_CabStoreToRegistry(cab, path); }), kVxErrBadParameter) << path;
        // The result goes to Destroy so that a load which wrongly succeeds does not also leak its
        // cabinet.
        EXPECT_EQ(RaisedCode([&] { ASExtra_CabDestroy(ASExtra_CabLoadFromRegistry(path, nullptr)); }),
                  kVxErrBadParameter);
    }
    ASExtra_CabDestroy(cab);
}

}  // namespace
