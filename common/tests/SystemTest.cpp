/*
 * Checks separate helpers against fixed expected values: digests, the cancel flag, registry paths
 * and keys, the redirect address and the path preferences. Much of this depends on state outside
 * the test, so a test first puts its own in place: a scratch registry, a running core with its
 * preference cabinet, or a scratch home folder. That has to happen before the function under test
 * is called.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "LibraryCore.h"
#include "NativePath.h"
#include "RegistryStore.h"
#include "ScratchFolder.h"
#include "ScratchRegistry.h"
#include "Hashing/CQzHash.h"
#include "Registry/CQzRegKey.h"
#include "Utilities/QzCancelFlag.h"
#include "Utilities/QzLinkRedirector.h"
#include "Registry/QzPreferenceText.h"
#include "Registry/QzRegistryPath.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"

namespace {

std::string Hex(const unsigned char* bytes, int count)
{
    std::string text;
    char digits[3];
    for (int i = 0; i < count; ++i) {
        std::snprintf(digits, sizeof digits, "%02x", bytes[i]);
        text += digits;
    }
    return text;
}

// The size comes from the expected text, two hex digits a byte: the 32 digits of an MD5 give 16.
// Asking with a buffer one byte too small must fail without using the digest up, as the next call
// still gets it. After that the hash takes no more data.
TEST(CQzHash, KnownDigestsOfEachAlgorithm)
{
    struct Case {
        unsigned algorithm;
        const char* input;
        const char* digest;
    };
    for (const Case& test :
         {Case{CALG_MD5, "", "d41d8cd98f00b204e9800998ecf8427e"}, Case{CALG_MD5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
          Case{CALG_MD5, "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
          Case{CALG_SHA1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
          Case{CALG_SHA_256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
          Case{CALG_SHA_384, "abc",
               "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
          Case{CALG_SHA_512, "abc",
               "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"}}) {
        CQzHash hash(test.algorithm);
        const int size = static_cast<int>(std::strlen(test.digest) / 2);
        EXPECT_EQ(hash.GetHashSize(), size) << test.digest;
        EXPECT_TRUE(hash.HashData(test.input, static_cast<int>(std::strlen(test.input))));
        unsigned char digest[64];
        EXPECT_EQ(hash.GetHashValue(digest, size - 1), -1) << "a buffer too small";
        EXPECT_EQ(hash.GetHashValue(digest, sizeof digest), size);
        EXPECT_EQ(Hex(digest, size), test.digest);
        EXPECT_FALSE(hash.HashData("a", 1)) << "the digest was taken";
    }
    CQzHash unknown(0x1234);
    EXPECT_EQ(unknown.GetHashSize(), -1);
    EXPECT_FALSE(unknown.HashData("a", 1));
}

TEST(CancelFlag, EscapeSetsTheFlagUntilReset)
{
    // Static, so that the lambda can use it without a capture.
    static bool escapePending = false;
    QzSetEscapePump([] {
        const bool pending = escapePending;
        escapePending = false;
        return pending;
    });
    SetCancelFlag(0);
    EXPECT_EQ(PumpEscapeMessages(), 0);
    escapePending = true;
    EXPECT_EQ(PumpEscapeMessages(), 1);
    // The pump has already cleared escapePending, so this 1 comes from the flag that the call
    // before has set.
    EXPECT_EQ(PumpEscapeMessages(), 1);
    SetCancelFlag(0);
    EXPECT_EQ(PumpEscapeMessages(), 0);
    // Takes the pump out again, so that later tests do not run this one.
    QzSetEscapePump(nullptr);
}

TEST(RegistryPath, KindsAndProgIds)
{
    const wchar_t* expected[] = {
        L"SOFTWARE\\Velox",
        L"SOFTWARE\\Velox\\Zenit",
        L"SOFTWARE\\Velox\\Zenit\\9.0",
        L"SOFTWARE\\Velox\\Zenit\\9.0\\Settings",
        L"SOFTWARE\\Velox\\Zenit\\9.0\\BCG",
        L"SOFTWARE\\Velox\\Zenit\\9.0\\Settings\\Preferences",
        L"SOFTWARE\\Velox\\Zenit\\9.0\\Settings\\Accelerators",
        L"SOFTWARE\\Velox\\Zenit\\9.0\\Settings\\QAT",
    };
    std::wstring path = L"old";
    for (int kind = 0; kind < 8; ++kind) {
        GetRegistryPath(kind, path);
        EXPECT_EQ(path, expected[kind]);
    }
    // Kinds outside 0 to 7 empty the path, whereas GetDocumentProgId leaves its argument as it was
    // for a number it does not know, here 2.
    for (int kind : {-1, 8}) {
        GetRegistryPath(kind, path);
        EXPECT_TRUE(path.empty());
    }
    std::wstring id = L"unchanged";
    GetDocumentProgId(2, id);
    EXPECT_EQ(id, L"unchanged");
    GetDocumentProgId(1, id);
    EXPECT_EQ(id, L"VeloxPDF.FDFDoc.9");
}

TEST(CQzRegKey, StringRoundTripsInAScratchStore)
{
    ScratchRegistry registry;
    CQzRegKey key;
    // Opening does not create a missing key, and Close may be called on a key that never opened.
    EXPECT_FALSE(key.Open(HKEY_CURRENT_USER, L"SOFTWARE\\Velox\\Test", kQzKeyRead));
    EXPECT_FALSE(key.IsOpen());
    key.Close();
    ASSERT_TRUE(key.Create(HKEY_CURRENT_USER, L"SOFTWARE\\Velox\\Test"));
    EXPECT_TRUE(key.SetString(L"name", L"V\u00E4lue"));
    EXPECT_TRUE(key.SetString(L"empty", L""));
    std::wstring out = L"x";
    EXPECT_TRUE(key.GetString(L"name", out));
    EXPECT_EQ(out, L"V\u00E4lue");
    out = L"x";
    // A stored empty string reads like a missing value: false, with the old content of out
    // cleared.
    EXPECT_FALSE(key.GetString(L"empty", out));
    EXPECT_TRUE(out.empty());
    out = L"x";
    EXPECT_FALSE(key.GetString(L"missing", out));
    EXPECT_TRUE(out.empty());

    CQzRegKey reader;
    // Key path and value name are found whatever their case. This second key stays open while the
    // first deletes the value, and must then no longer find it.
    ASSERT_TRUE(reader.Open(HKEY_CURRENT_USER, L"software\\velox\\test", kQzKeyRead));
    EXPECT_TRUE(reader.GetString(L"NAME", out));
    EXPECT_EQ(out, L"V\u00E4lue");
    EXPECT_FALSE(reader.SetString(L"name", L"other")) << "opened for reading";
    EXPECT_TRUE(key.DeleteValue(L"name"));
    EXPECT_FALSE(reader.GetString(L"name", out));
    EXPECT_FALSE(CQzRegKey().Create(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Velox")) << "the machine root is read-only";
}

TEST(CQzRegKey, ValuesOfEveryTypeReadAsTheirDataInUtf16)
{
    ScratchRegistry registry;
    const wchar_t* const keyPath = L"SOFTWARE\\Velox\\Test";
    const vx::RegistryStore store(vx::RegistryRoot::CurrentUser);
    // GetString takes the raw bytes as UTF-16 with the low byte first and stops at a zero unit.
    // 0x00420041 is stored as 41 00 42 00 and reads "AB"; in three bytes the lone last "i" still
    // counts as a character. A zero number has data but no text, so the read succeeds with an
    // empty result; with no bytes at all it fails.
    const struct {
        const wchar_t* name;
        vx::RegistryValue value;
        bool read;
        const wchar_t* text;
    } cases[] = {
        {L"dword", vx::RegistryValue::FromDWord(0x00420041), true, L"AB"},
        {L"qword", vx::RegistryValue::FromQWord(0x0000004400430041), true, L"ACD"},
        {L"binary", vx::RegistryValue::FromBinary({'h', 0, 'i', 0, 0, 0, 'x', 0}), true, L"hi"},
        {L"odd", vx::RegistryValue::FromBinary({'h', 0, 'i'}), true, L"hi"},
        {L"multi", vx::RegistryValue::FromMultiString({L"one", L"two"}), true, L"one"},
        {L"zero", vx::RegistryValue::FromDWord(0), true, L""},
        {L"none", vx::RegistryValue::FromBinary({}), false, L""},
    };
    for (const auto& c : cases) ASSERT_TRUE(store.SetValue(keyPath, c.name, c.value));
    CQzRegKey key;
    ASSERT_TRUE(key.Open(HKEY_CURRENT_USER, keyPath, kQzKeyRead));
    for (const auto& c : cases) {
        std::wstring out = L"x";
        EXPECT_EQ(key.GetString(c.name, out), c.read) << c.name;
        EXPECT_EQ(out, c.text) << c.name;
    }
}

class LinkRedirector : public ::testing::Test {
protected:
    LibraryCore core;
    ScratchRegistry registry;
};

TEST_F(LinkRedirector, EmptyParamsEndWithTheInstallSource)
{
    // The fixture's ScratchRegistry has already pointed the store at its own folder, so this
    // machine value stays within the test.
    ScratchRegistry::SetMachineString(L"SOFTWARE\\Velox\\Zenit\\9.0\\Settings", L"installsource", L"web");
    std::wstring url;
    GetLinkRedirectorURL(url, L"userforum", L"");
    EXPECT_EQ(url,
              L"https://www.veloxzenit.com/services/LinkRedirector.aspx?lr_prod=Zenithal&lr_name=userforum&lr_loc=en&"
              L"lr_src=web");
}

TEST_F(LinkRedirector, EveryValueIsEncodedAndFilledOnce)
{
    // The install source, the name and the parameters hold characters that mean something in an
    // address. They come out encoded, while the = and & between the pairs of the last argument
    // stay. The name contains LANG, which is kept as text and not replaced by the language. This
    // application name leaves lr_prod empty, and the language is written in small letters.
    ScratchRegistry::SetMachineString(L"SOFTWARE\\Velox\\Zenit\\9.0\\Settings", L"installsource", L"a&b=#");
    core.SetApplicationName("Other Product");
    core.SetLanguage("DE");
    std::wstring url;
    GetLinkRedirectorURL(url, L"LANG x&y", L"topic=a b&ref=\u00FC/1");
    EXPECT_EQ(url,
              L"https://www.veloxzenit.com/services/LinkRedirector.aspx?lr_prod=&lr_name=LANG+x%26y&lr_loc=de&"
              L"lr_src=a%26b%3D%23&topic=a+b&ref=%C3%BC%2F1");
}

// The steps build on each other, as each changes the disk or the stored path.
// GetCurrentPathPreference names the documents folder even while it does not exist;
// QzLastFolderUsed then goes on to the home folder. user-dirs.dirs makes Docs the documents
// folder, but Docs itself is created only near the end.
TEST(PreferenceText, WideTextAndPathPreferences)
{
    const LibraryCore core;
    ScratchFolder scratch;
    scratch.MoveHere("HOME");
    scratch.MoveHere("XDG_CONFIG_HOME", "config");
    scratch.Write("config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n");
    scratch.Write("recent/x", "");
    const std::wstring recent = scratch.Wide("recent");

    SetCurrentPathPreference(recent, kQzOpenPath);
    EXPECT_EQ(GetCurrentPathPreference(kQzOpenPath), recent);
    EXPECT_EQ(QzLastFolderUsed(kQzSaveAsPath), vx::NativePath::FromPath(scratch.Path()))
        << "no save yet: not the last folder opened from, and no Docs folder: home";
    SetCurrentPathPreference(scratch.Wide("missing"), kQzOpenPath);
    EXPECT_EQ(GetCurrentPathPreference(kQzOpenPath), recent) << "a missing folder is not stored";
    // The copy belongs to the caller, who releases it with free.
    wchar_t* copy = CabGetWideTextCopy(core.PreferenceCab(), "kCurrentOpenPath");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::wstring(copy), recent);
    std::free(copy);
    EXPECT_EQ(CabGetWideText(core.PreferenceCab(), "kNothing"), nullptr);

    // The stored open folder is now gone, so its preference falls back to Docs as well.
    std::filesystem::remove_all(scratch.Path() / "recent");
    EXPECT_EQ(GetCurrentPathPreference(kQzOpenPath), scratch.Wide("Docs"));
    EXPECT_EQ(GetCurrentPathPreference(kQzSaveAsPath), scratch.Wide("Docs"));
    // A dialog never starts in a folder that is not there, nor in the program's working folder.
    EXPECT_EQ(QzLastFolderUsed(kQzSaveAsPath), vx::NativePath::FromPath(scratch.Path())) << "no Docs folder: home";
    std::filesystem::create_directories(scratch.Path() / "Docs");
    EXPECT_EQ(QzLastFolderUsed(kQzOpenPath), scratch.Wide("Docs"));
    // The open folder exists again, but it does not count for saving.
    std::filesystem::create_directories(scratch.Path() / "recent");
    EXPECT_EQ(QzLastFolderUsed(kQzSaveAsPath), scratch.Wide("Docs")) << "no save yet: not the last folder opened from";
}

TEST(PreferenceText, AValueOfAnotherKindIsNoText)
{
    const LibraryCore core;
    const Cab cab = core.PreferenceCab();
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(cab, "bool", 1);
    // 0x41 is the code of "A": taken as raw bytes, as CQzRegKey takes a number, it would pass for
    // text.
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(cab, "int", 0x41);
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutDouble)(cab, "double", 2.5);
    const wchar_t bytes[] = L"no text";
    // The block comes from the core's allocator and is handed to the cabinet; it is not freed
    // here.
    void* block = VX_ENTRY(gASHFT, AS_MemAlloc)(sizeof bytes);
    std::memcpy(block, bytes, sizeof bytes);
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutBinary)(cab, "binary", block, sizeof bytes);
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutCab)(cab, "cabinet", VX_ENTRY(gASExtraHFT, ASExtra_CabNew)());
    for (const char* key : {"bool", "int", "double", "binary", "cabinet"}) {
        EXPECT_EQ(CabGetWideText(cab, key), nullptr) << key;
        EXPECT_EQ(CabGetWideTextCopy(cab, key), nullptr) << key;
    }

    ScratchFolder scratch;
    scratch.MoveHere("HOME");
    scratch.MoveHere("XDG_CONFIG_HOME", "config");
    // A number under the path's key counts as no stored path. This test writes no user-dirs.dirs,
    // so the documents folder is Documents in the home folder, unlike Docs above.
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(cab, "kCurrentOpenPath", 7);
    EXPECT_EQ(GetCurrentPathPreference(kQzOpenPath), scratch.Wide("Documents")) << "the documents folder instead";
}

}  // namespace
