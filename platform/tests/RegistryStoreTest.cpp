/*
 * Tests the registry store through its public calls, each test against a fresh scratch folder.
 * Values go in by key path and name, and are read back by typed getters, enumeration or whole
 * trees, often through different spelling or a second store, so that the result must come from the
 * file. Inode numbers show whether a call wrote at all, because a write replaces the file. The
 * machine root needs an installer store for writing; an ordinary one can just read it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "RegistryStore.h"
#include "ScratchRegistry.h"

using vx::RegistryNode;
using vx::RegistryRoot;
using vx::RegistryStore;
using vx::RegistryType;
using vx::RegistryValue;

namespace {

constexpr wchar_t kSettings[] = L"SOFTWARE\\Velox\\Zenit\\9.0\\Settings";

// Keeps the order of the input, as the tests compare enumeration order too.
std::vector<std::wstring> Names(const std::vector<vx::RegistryNamedValue>& values)
{
    std::vector<std::wstring> names;
    for (const auto& value : values)
        names.push_back(value.name);
    return names;
}

// The mask keeps the permission, setuid, setgid and sticky bits and drops the file type. If stat
// fails, the test is marked failed and the zeroed struct gives 0.
mode_t PermissionsOf(const std::filesystem::path& path)
{
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// Compare two results to learn whether the file was replaced in between: the same number means
// that it was left in place.
ino_t InodeOf(const std::filesystem::path& path)
{
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_ino;
}

class RegistryStoreTest : public testing::Test {
protected:
    // Must stay ahead of m_user: members are built in this order, and the store's path has to lie
    // in the scratch folder.
    ScratchRegistry m_scratch;
    RegistryStore m_user{RegistryRoot::CurrentUser};
};

struct TypedCase {
    const char* label;
    RegistryValue value;
    RegistryType type;
};

TEST_F(RegistryStoreTest, EveryTypeRoundTripsThroughTheFile)
{
    const TypedCase cases[] = {
        {"string", RegistryValue::FromString(L"white"), RegistryType::String},
        {"empty string", RegistryValue::FromString(L""), RegistryType::String},
        {"string outside ASCII", RegistryValue::FromString(L"Jos\u00E9 \u65E5\u672C \U0001F600"), RegistryType::String},
        // A last folder whose name holds a byte that is not UTF-8 (vx::NativePath keeps it so).
        {"path with a kept byte", RegistryValue::FromString(L"/home/caf\xDCE9"), RegistryType::String},
        {"dword", RegistryValue::FromDWord(0xFFFFFFFFu), RegistryType::DWord},
        {"qword", RegistryValue::FromQWord(0x1234567890ABCDEFull), RegistryType::QWord},
        {"binary", RegistryValue::FromBinary({0x00, 0xFF, 0x10, 0x00}), RegistryType::Binary},
        {"empty binary", RegistryValue::FromBinary({}), RegistryType::Binary},
        {"multi-string", RegistryValue::FromMultiString({L"a", L"", L"c d"}), RegistryType::MultiString},
        {"empty multi-string", RegistryValue::FromMultiString({}), RegistryType::MultiString},
    };
    for (const TypedCase& c : cases) {
        // Widens the label character by character, which is correct only while labels stay ASCII.
        const std::wstring name(c.label, c.label + std::strlen(c.label));
        ASSERT_TRUE(m_user.SetValue(kSettings, name, c.value)) << c.label;
    }
    // A second store cannot lean on anything the first one remembers, so these values come from
    // the file.
    const RegistryStore reopened(RegistryRoot::CurrentUser);
    for (const TypedCase& c : cases) {
        const std::wstring name(c.label, c.label + std::strlen(c.label));
        const std::optional<RegistryValue> read = reopened.GetValue(kSettings, name);
        ASSERT_TRUE(read.has_value()) << c.label;
        EXPECT_EQ(*read, c.value) << c.label;
        EXPECT_EQ(read->Type(), c.type) << c.label;
    }
}

TEST_F(RegistryStoreTest, TypeCodesAreThoseOfWindows)
{
    // These are REG_SZ, REG_BINARY, REG_DWORD, REG_MULTI_SZ and REG_QWORD as Windows numbers them.
    // The gaps are intended, so the enumerators cannot be renumbered in sequence.
    EXPECT_EQ(static_cast<uint32_t>(RegistryValue::FromString(L"").Type()), 1u);
    EXPECT_EQ(static_cast<uint32_t>(RegistryValue::FromBinary({}).Type()), 3u);
    EXPECT_EQ(static_cast<uint32_t>(RegistryValue::FromDWord(0).Type()), 4u);
    EXPECT_EQ(static_cast<uint32_t>(RegistryValue::FromMultiString({}).Type()), 7u);
    EXPECT_EQ(static_cast<uint32_t>(RegistryValue::FromQWord(0).Type()), 11u);
}

TEST_F(RegistryStoreTest, TypedGettersFallBackOnMissingOrOtherType)
{
    ASSERT_TRUE(m_user.SetValue(kSettings, L"count", RegistryValue::FromDWord(7)));
    ASSERT_TRUE(m_user.SetValue(kSettings, L"text", RegistryValue::FromString(L"gray")));

    EXPECT_EQ(m_user.GetDWord(kSettings, L"count", 3), 7u);
    EXPECT_EQ(m_user.GetString(kSettings, L"text", L"white"), L"gray");
    EXPECT_EQ(m_user.GetDWord(kSettings, L"text", 3), 3u);
    EXPECT_EQ(m_user.GetString(kSettings, L"count", L"white"), L"white");
    // No conversion between number types: the stored dword 7 is not widened, and the caller gets
    // its fallback 9.
    EXPECT_EQ(m_user.GetQWord(kSettings, L"count", 9), 9u);
    EXPECT_EQ(m_user.GetDWord(L"Control Panel\\Desktop", L"WheelScrollLines", 3), 3u);
    // The getters for lists return an empty one for a missing value or another type. Since an
    // empty list can also be stored, a caller who must tell them apart needs GetValue.
    EXPECT_TRUE(m_user.GetBinary(kSettings, L"missing").empty());
    EXPECT_TRUE(m_user.GetMultiString(kSettings, L"text").empty());
    EXPECT_FALSE(m_user.GetValue(L"No\\Such\\Key", L"").has_value());
}

TEST_F(RegistryStoreTest, EmptyNameIsTheDefaultValueAndDistinctFromNamedOnes)
{
    ASSERT_TRUE(m_user.SetValue(L"Software\\Classes\\.pdf", L"", RegistryValue::FromString(L"VeloxPDF.Document.9")));
    ASSERT_TRUE(m_user.SetValue(L"Software\\Classes\\.pdf", L"Content Type", RegistryValue::FromString(L"x")));

    EXPECT_EQ(m_user.GetString(L"Software\\Classes\\.pdf", L""), L"VeloxPDF.Document.9");
    // The default value is listed like the others, under its empty name, and comes first because
    // it was written first.
    EXPECT_EQ(Names(m_user.EnumValues(L"Software\\Classes\\.pdf")),
              (std::vector<std::wstring>{L"", L"Content Type"}));
    // Deleting the default value removes neither the key nor its named values.
    EXPECT_TRUE(m_user.DeleteValue(L"Software\\Classes\\.pdf", L""));
    EXPECT_FALSE(m_user.GetValue(L"Software\\Classes\\.pdf", L"").has_value());
    EXPECT_EQ(m_user.GetString(L"Software\\Classes\\.pdf", L"Content Type"), L"x");
}

TEST_F(RegistryStoreTest, NamesIgnoreCaseAndKeepTheirFirstCase)
{
    ASSERT_TRUE(m_user.SetValue(L"SOFTWARE\\Velox\\Émile", L"ColorScheme", RegistryValue::FromString(L"white")));
    // The same key and value in another case: the data is replaced, but the names first written
    // stay. É against é shows that case is ignored beyond ASCII as well.
    ASSERT_TRUE(m_user.SetValue(L"software\\VELOX\\émile", L"COLORSCHEME", RegistryValue::FromString(L"gray")));

    EXPECT_EQ(m_user.GetString(L"Software\\velox\\ÉMILE", L"colorscheme"), L"gray");
    // A single entry proves that the second spelling did not create a key beside the first.
    EXPECT_EQ(m_user.EnumSubKeys(L""), std::vector<std::wstring>{L"SOFTWARE"});
    EXPECT_EQ(m_user.EnumSubKeys(L"software"), std::vector<std::wstring>{L"Velox"});
    EXPECT_EQ(m_user.EnumSubKeys(L"SOFTWARE\\velox"), std::vector<std::wstring>{L"Émile"});
    EXPECT_EQ(Names(m_user.EnumValues(L"SOFTWARE\\Velox\\Émile")), std::vector<std::wstring>{L"ColorScheme"});
}

TEST_F(RegistryStoreTest, PathsTolerateStrayAndTrailingSeparators)
{
    ASSERT_TRUE(m_user.SetValue(L"SOFTWARE\\Velox\\", L"a", RegistryValue::FromDWord(1)));
    // Leading and doubled separators are skipped, as the trailing one was above, so no key with an
    // empty name arises.
    EXPECT_EQ(m_user.GetDWord(L"\\SOFTWARE\\\\Velox", L"a"), 1u);
    EXPECT_EQ(m_user.EnumSubKeys(L"SOFTWARE"), std::vector<std::wstring>{L"Velox"});
}

TEST_F(RegistryStoreTest, EnumerationFollowsFirstWrittenOrder)
{
    const wchar_t* const qat = L"SOFTWARE\\Velox\\Zenit\\9.0\\Settings\\QAT";
    for (const wchar_t* name : {L"zeta", L"Alpha", L"mid", L"10", L"2"})
        ASSERT_TRUE(m_user.SetValue(qat, name, RegistryValue::FromString(name)));
    // Overwriting keeps a value's place, even under another spelling, while deleting and adding
    // again moves it to the end. So zeta, Alpha, mid, 10, 2 becomes zeta, Alpha, 10, 2, mid.
    ASSERT_TRUE(m_user.SetValue(qat, L"ALPHA", RegistryValue::FromString(L"again")));
    ASSERT_TRUE(m_user.DeleteValue(qat, L"mid"));
    ASSERT_TRUE(m_user.SetValue(qat, L"mid", RegistryValue::FromString(L"new")));
    // Neither alphabetical nor numeric order would give 9, 10, 1, so sorted output of either kind
    // fails the check.
    for (const wchar_t* key : {L"Accel9", L"Accel10", L"Accel1"})
        ASSERT_TRUE(m_user.CreateKey(std::wstring(kSettings) + L"\\Accelerators\\" + key));

    EXPECT_EQ(Names(m_user.EnumValues(qat)), (std::vector<std::wstring>{L"zeta", L"Alpha", L"10", L"2", L"mid"}));
    EXPECT_EQ(m_user.EnumSubKeys(std::wstring(kSettings) + L"\\Accelerators"),
              (std::vector<std::wstring>{L"Accel9", L"Accel10", L"Accel1"}));
    // QAT comes first because writing its values created it before Accelerators existed.
    EXPECT_EQ(m_user.EnumSubKeys(kSettings), (std::vector<std::wstring>{L"QAT", L"Accelerators"}));
}

TEST_F(RegistryStoreTest, KeysAreCreatedTestedAndDeletedAsTrees)
{
    EXPECT_FALSE(m_user.KeyExists(L"SOFTWARE"));
    // The root itself exists even before anything has been written.
    EXPECT_TRUE(m_user.KeyExists(L""));
    EXPECT_TRUE(m_user.CreateKey(L"SOFTWARE\\Velox\\Zenit\\9.0\\BCG"));
    // Creating a key that is already there succeeds and leaves it as it is.
    EXPECT_TRUE(m_user.CreateKey(L"software\\velox"));
    // Lies below Zenit and must vanish with it, while the value under Other must outlive the
    // deletion.
    ASSERT_TRUE(m_user.SetValue(kSettings, L"installpath", RegistryValue::FromString(L"/opt")));
    ASSERT_TRUE(m_user.SetValue(L"SOFTWARE\\Other", L"keep", RegistryValue::FromDWord(1)));
    EXPECT_TRUE(m_user.KeyExists(L"SOFTWARE\\Velox\\Zenit\\9.0\\BCG"));

    EXPECT_TRUE(m_user.DeleteTree(L"software\\velox\\ZENIT"));
    EXPECT_FALSE(m_user.KeyExists(L"SOFTWARE\\Velox\\Zenit"));
    EXPECT_FALSE(m_user.KeyExists(kSettings));
    EXPECT_TRUE(m_user.KeyExists(L"SOFTWARE\\Velox"));
    EXPECT_EQ(m_user.GetDWord(L"SOFTWARE\\Other", L"keep"), 1u);
    // Deleting what is not there returns false, whether the tree, the value or the value's key is
    // missing.
    EXPECT_FALSE(m_user.DeleteTree(L"SOFTWARE\\Velox\\Zenit"));
    EXPECT_FALSE(m_user.DeleteValue(L"SOFTWARE\\Other", L"missing"));
    EXPECT_FALSE(m_user.DeleteValue(L"No\\Key", L"keep"));

    // An empty path means the root, so this empties the whole registry, Other included.
    EXPECT_TRUE(m_user.DeleteTree(L""));
    EXPECT_TRUE(m_user.EnumSubKeys(L"").empty());
}

TEST_F(RegistryStoreTest, ReplaceTreeSwapsOneSubtreeAndLeavesTheRest)
{
    const std::wstring prefs = std::wstring(kSettings) + L"\\Preferences";
    ASSERT_TRUE(m_user.SetValue(prefs + L"\\kOld", L"gone", RegistryValue::FromDWord(1)));
    ASSERT_TRUE(m_user.SetValue(kSettings, L"colorscheme", RegistryValue::FromString(L"white")));
    ASSERT_TRUE(m_user.SetValue(kSettings, L"later", RegistryValue::FromString(L"x")));

    // The node's own name plays no part: the path given to ReplaceTree decides where the tree
    // goes.
    RegistryNode tree(L"ignored name");
    tree.SetValue(L"version", RegistryValue::FromDWord(9));
    RegistryNode& main = tree.OpenSubKey(L"kPreferences");
    main.SetValue(L"kPrefGeneralDefaultZoom", RegistryValue::FromString(L"d100"));
    main.OpenSubKey(L"kFindText").SetValue(L"", RegistryValue::FromBinary({1, 2}));
    // The path differs in case from the stored one. The existing key is matched and keeps its
    // spelling, so ReadTree reports "Preferences", not "PREFERENCES".
    ASSERT_TRUE(m_user.ReplaceTree(L"software\\velox\\zenit\\9.0\\settings\\PREFERENCES", tree));

    const std::optional<RegistryNode> read = m_user.ReadTree(prefs);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Name(), L"Preferences");
    EXPECT_EQ(read->Values(), tree.Values());
    EXPECT_EQ(read->SubKeys(), tree.SubKeys());
    // kOld went with the old subtree, while the values beside Preferences in the parent key stay.
    EXPECT_EQ(m_user.EnumSubKeys(kSettings), std::vector<std::wstring>{L"Preferences"});
    EXPECT_EQ(m_user.GetString(kSettings, L"colorscheme"), L"white");
    EXPECT_FALSE(m_user.ReadTree(L"SOFTWARE\\Missing").has_value());
    // The same tree again writes nothing: a write would replace the file.
    const ino_t written = InodeOf(m_user.FilePath());
    ASSERT_TRUE(m_user.ReplaceTree(prefs, tree));
    EXPECT_EQ(InodeOf(m_user.FilePath()), written);

    // A backslash would read as a separator and an empty name cannot be reached by a path. The bad
    // name sits two levels down, below a good one, so the tree must be checked in full before
    // anything is replaced: "fine" must not appear either.
    for (const wchar_t* badName : {L"a\\b", L""}) {
        RegistryNode bad;
        bad.OpenSubKey(L"fine").OpenSubKey(badName);
        EXPECT_FALSE(m_user.ReplaceTree(prefs, bad));
        EXPECT_EQ(m_user.ReadTree(prefs)->SubKeys(), tree.SubKeys());
    }
}

TEST_F(RegistryStoreTest, EditKeyWritesManyValuesOnceAndNothingWithoutAChange)
{
    const std::wstring list = std::wstring(kSettings) + L"\\Recent File List";
    ASSERT_TRUE(m_user.SetValue(kSettings, L"colorscheme", RegistryValue::FromString(L"white")));
    // The callback edits the key in place, and its result says whether to save. Here the key did
    // not exist before, so EditKey also creates it.
    ASSERT_TRUE(m_user.EditKey(list, [](RegistryNode& key) {
        for (const wchar_t* name : {L"File1", L"File2", L"File3"}) key.SetValue(name, RegistryValue::FromString(name));
        return true;
    }));
    EXPECT_EQ(Names(m_user.EnumValues(list)), (std::vector<std::wstring>{L"File1", L"File2", L"File3"}));
    EXPECT_EQ(m_user.GetString(kSettings, L"colorscheme"), L"white");

    const ino_t written = InodeOf(m_user.FilePath());
    // File1 is present, so the callback returns false and nothing is saved. EditKey still returns
    // true: having nothing to write is no failure.
    ASSERT_TRUE(m_user.EditKey(list, [](RegistryNode& key) { return key.FindValue(L"File1") == nullptr; }));
    EXPECT_EQ(InodeOf(m_user.FilePath()), written);
    // The callback is handed a node even for a missing key, but that key must not be stored when
    // it returns false.
    ASSERT_TRUE(m_user.EditKey(L"SOFTWARE\\Unchanged", [](RegistryNode&) { return false; }));
    EXPECT_FALSE(m_user.KeyExists(L"SOFTWARE\\Unchanged"));
}

TEST_F(RegistryStoreTest, LocalMachineIsReadOnlyToTheProgram)
{
    const RegistryStore machine(RegistryRoot::LocalMachine);
    // Only a store made by ForInstaller can fill the machine root, so the test needs it to have
    // something to read.
    const RegistryStore installer = RegistryStore::ForInstaller(RegistryRoot::LocalMachine);
    EXPECT_FALSE(machine.CanWrite());
    EXPECT_FALSE(machine.SetValue(kSettings, L"installsource", RegistryValue::FromString(L"web")));
    // A refused write must not even create the file.
    EXPECT_FALSE(std::filesystem::exists(machine.FilePath()));

    ASSERT_TRUE(installer.SetValue(kSettings, L"installsource", RegistryValue::FromString(L"web")));
    // The read-only store was built before the file existed and still sees what the installer
    // wrote later.
    EXPECT_EQ(machine.GetString(kSettings, L"installsource"), L"web");
    EXPECT_FALSE(machine.DeleteValue(kSettings, L"installsource"));
    EXPECT_FALSE(machine.DeleteTree(L"SOFTWARE"));
    EXPECT_FALSE(machine.CreateKey(L"SOFTWARE\\New"));
    EXPECT_FALSE(machine.ReplaceTree(L"SOFTWARE", RegistryNode()));
    EXPECT_EQ(machine.GetString(kSettings, L"installsource"), L"web");
    // The roots are separate: a value missing for the user is not looked up in the machine root.
    EXPECT_FALSE(m_user.GetValue(kSettings, L"installsource").has_value());
}

TEST_F(RegistryStoreTest, FilesArePrivateToTheUser)
{
    ASSERT_TRUE(m_user.SetValue(kSettings, L"a", RegistryValue::FromDWord(1)));
    // The user alone may read or write the file, and alone may list or enter its folder.
    EXPECT_EQ(PermissionsOf(m_user.FilePath()), 0600u);
    EXPECT_EQ(PermissionsOf(m_user.FilePath().parent_path()), 0700u);
    // Confirms that the tests work in the scratch folder and not in the real user's registry.
    EXPECT_EQ(m_user.FilePath().parent_path(), m_scratch.Folder().Path() / "roots");
}

}  // namespace
