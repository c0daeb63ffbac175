/*
 * Tests cabinets in memory through their entry functions: types and defaults, refused arguments,
 * ownership, copying, detaching and the change count. The fixture gives each test an empty cabinet
 * and destroys it afterwards; any other cabinet must be destroyed by the test or given to a
 * parent. The atom procedures are connected first, because the shared samples include an atom.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CabinetSamples.h"
#include "LiveAllocations.h"
#include "RaisedCoreCode.h"
#include "VxErrors.h"
#include "cabinet/CabinetEntries.h"
#include "cabinet/CabinetHooks.h"
#include "text/CoreTextEntries.h"

using namespace vx::core;

namespace {

class CabinetTest : public testing::Test {
protected:
    void SetUp() override
    {
        CabinetSamples::UseCoreAtoms();
        cab = ASExtra_CabNew();
    }
    void TearDown() override { ASExtra_CabDestroy(cab); }

    Cab cab = nullptr;
};

TEST_F(CabinetTest, EveryKindReadsBackWithItsType)
{
    CabinetSamples::PutAll(cab);
    for (const CabinetSample& sample : CabinetSamples::All()) {
        // Known and GetType are asked separately, because a getter's default does not tell a
        // missing key from one of another type.
        EXPECT_TRUE(ASExtra_CabKnown(cab, sample.key)) << sample.key;
        EXPECT_EQ(ASExtra_CabGetType(cab, sample.key), sample.type) << sample.key;
        sample.expect(cab, sample.key);
    }
}

TEST_F(CabinetTest, MissingKeysAndOtherTypesGiveTheDefault)
{
    ASExtra_CabPutText(cab, "text", ASExtra_TextFromUnicode(L"x", kUnicodeHostEndian));
    ASExtra_CabPutInt(cab, "int", 3);
    // One key is absent, one holds a text and one an int, so each getter meets both a missing key
    // and a wrong type.
    for (const char* key : {"missing", "text", "int"}) {
        const bool isInt = std::string(key) == "int";
        // The default comes back exactly as given: 7 stays 7, although a bool that is put is
        // reduced to 0 or 1.
        EXPECT_EQ(ASExtra_CabGetBool(cab, key, 7), 7) << key;
        EXPECT_EQ(ASExtra_CabGetInt(cab, key, -1), isInt ? 3 : -1) << key;
        // Getters do not convert between numbers: the int 3 read as a double gives the default
        // 2.5, not 3.0.
        EXPECT_EQ(ASExtra_CabGetDouble(cab, key, 2.5), 2.5) << key;
        EXPECT_EQ(ASExtra_CabGetAtom(cab, key, kNoAtom), kNoAtom) << key;
        EXPECT_EQ(ASExtra_CabGetCab(cab, key), nullptr) << key;
        EXPECT_EQ(ASExtra_CabGetKind4Value(cab, key), nullptr) << key;
        // Starts at 9 so that the 0 expected below proves the getter resets the size when it finds
        // no block.
        ASInt32 size = 9;
        EXPECT_EQ(ASExtra_CabGetKind10Value(cab, key, &size), nullptr) << key;
        EXPECT_EQ(size, 0) << key;
        EXPECT_EQ(ASExtra_CabDetachCab(cab, key), nullptr) << key;
    }
    // Asked outside the loop because the key "text" does hold a text.
    EXPECT_EQ(ASExtra_CabGetText(cab, "int"), nullptr);
    EXPECT_EQ(ASExtra_CabGetType(cab, "missing"), kCabTypeNone);
    EXPECT_FALSE(ASExtra_CabKnown(cab, "missing"));
    // The size pointer is optional: null must not raise.
    EXPECT_EQ(ASExtra_CabGetKind10Value(cab, "missing", nullptr), nullptr);
}

TEST_F(CabinetTest, PutReplacesAnyKindAndRemoveForgets)
{
    CabinetSamples::PutAll(cab);
    for (const CabinetSample& sample : CabinetSamples::All()) {
        // Each kind is first replaced by a double and then put back over it, so it is tested both
        // as the value replaced and as the one replacing.
        ASExtra_CabPutDouble(cab, sample.key, 1.5);
        EXPECT_EQ(ASExtra_CabGetType(cab, sample.key), kCabTypeDouble) << sample.key;
        sample.put(cab, sample.key);
        ASExtra_CabRemove(cab, sample.key);
        EXPECT_FALSE(ASExtra_CabKnown(cab, sample.key)) << sample.key;
    }
    // Removing a key that does not exist is no error.
    ASExtra_CabRemove(cab, "never there");
}

TEST_F(CabinetTest, NullArgumentsRaiseBadParameter)
{
    Cab other = ASExtra_CabNew();
    ASText text = ASExtra_TextNew();
    // Each call has one unacceptable argument, a null or a negative size. A null block is refused
    // even with size 0, and an older registry path does not make up for a null current one. The
    // address of other serves only as a non-null block: the size of -1 must be refused before the
    // cabinet takes it over, since it could not be freed.
    const std::vector<std::function<void()>> calls{
        [] { ASExtra_CabDup(nullptr); },
        [&] { ASExtra_CabCopy(nullptr, cab); },
        [&] { ASExtra_CabCopy(cab, nullptr); },
        [] { ASExtra_CabMakeEmpty(nullptr); },
        [] { ASExtra_CabKnown(nullptr, "k"); },
        [&] { ASExtra_CabKnown(cab, nullptr); },
        [&] { ASExtra_CabRemove(cab, nullptr); },
        [&] { ASExtra_CabGetType(cab, nullptr); },
        [] { ASExtra_CabGetBool(nullptr, "k", 0); },
        [&] { ASExtra_CabPutBool(cab, nullptr, 1); },
        [&] { ASExtra_CabGetInt(cab, nullptr, 0); },
        [] { ASExtra_CabPutInt(nullptr, "k", 1); },
        [&] { ASExtra_CabGetDouble(cab, nullptr, 0); },
        [] { ASExtra_CabPutDouble(nullptr, "k", 1); },
        [&] { ASExtra_CabGetAtom(cab, nullptr, kNoAtom); },
        [&] { ASExtra_CabGetText(cab, nullptr); },
        [&] { ASExtra_CabPutText(cab, "k", nullptr); },
        [&] { ASExtra_CabPutText(cab, nullptr, text); },
        [&] { ASExtra_CabPutBinary(cab, "k", nullptr, 0); },
        [&] { ASExtra_CabPutBinary(cab, "k", &other, -1); },
        [&] { ASExtra_CabGetCab(cab, nullptr); },
        [&] { ASExtra_CabPutCab(cab, "k", nullptr); },
        [&] { ASExtra_CabPutCab(cab, nullptr, other); },
        [&] { ASExtra_CabDetachCab(cab, nullptr); },
        [&] { ASExtra_CabGetKind4Value(cab, nullptr); },
        [&] { ASExtra_CabGetKind10Value(nullptr, "k", nullptr); },
        [] { ASExtra_CabLoadFromRegistry(nullptr, "Software\\Old"); },
        [&] { ASExtra_CabStoreToRegistry(cab, nullptr); },
        [] { ASExtra_CabStoreToRegistry(nullptr, "Software\\Key"); },
    };
    // The lambdas have no names, so the index tells which call failed.
    for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(RaisedCode(calls[i]), kVxErrBadParameter) << "call " << i;
    // Refused puts left both with the caller.
    ASExtra_TextDestroy(text);
    ASExtra_CabDestroy(other);
    // Unlike the calls above, Destroy has to accept null.
    ASExtra_CabDestroy(nullptr);
}

// A global because the raise procedure is a plain function pointer, to which a lambda with
// captures does not convert.
ASErrorCode g_hookedCode = 0;

TEST_F(CabinetTest, ErrorsGoThroughTheConnectedRaiseProcedure)
{
    // This procedure returns instead of raising, so RaiseCabinetError goes on to its default
    // throw. The same code must therefore arrive twice, once here and once in RaisedCode.
    SetCabinetRaiseProc([](ASErrorCode code) { g_hookedCode = code; });
    const ASErrorCode raised = RaisedCode([&] { ASExtra_CabGetInt(cab, nullptr, 0); });
    // The procedure is shared by the whole program, so it is reset before the checks and later
    // tests raise in the default way again.
    SetCabinetRaiseProc(nullptr);
    EXPECT_EQ(g_hookedCode, kVxErrBadParameter);
    EXPECT_EQ(raised, kVxErrBadParameter);
}

TEST_F(CabinetTest, ParentOwnsWhatItIsGiven)
{
    // Counted before parent and child exist, so the count must be back at this number once parent
    // is destroyed.
    const long before = vxtest::LiveAllocations();
    Cab parent = ASExtra_CabNew();
    Cab child = ASExtra_CabNew();
    ASExtra_CabPutText(child, "t", ASExtra_TextFromUnicode(L"old", kUnicodeHostEndian));
    ASExtra_CabPutText(child, "t", ASExtra_TextFromUnicode(L"new", kUnicodeHostEndian));
    // Puts back the very text the cabinet already owns under this key. Freeing the old value first
    // would leave the cabinet holding a freed text.
    ASExtra_CabPutText(child, "t", ASExtra_CabGetText(child, "t"));
    EXPECT_STREQ(ASExtra_TextGetUnicode(ASExtra_CabGetText(child, "t")), L"new");
    ASExtra_CabPutCab(parent, "child", child);
    // The parent keeps the cabinet itself and not a copy, so the caller's handle goes on working.
    EXPECT_EQ(ASExtra_CabGetCab(parent, "child"), child);
    // Replacing child frees it together with its text. The new cabinet is made before that, so it
    // cannot be given the same address, and child is only compared from here on.
    ASExtra_CabPutCab(parent, "child", ASExtra_CabNew());
    EXPECT_NE(ASExtra_CabGetCab(parent, "child"), child);
    ASExtra_CabDestroy(parent);
    EXPECT_EQ(vxtest::LiveAllocations(), before) << "every text and cabinet given away was freed, once";
}

TEST_F(CabinetTest, DestroyingASubCabinetTakesItOutOfItsParent)
{
    ASExtra_CabPutCab(cab, "child", ASExtra_CabNew());
    // Destroys the child through its own handle while the parent still holds it. If the parent
    // kept the entry, TearDown would free the child a second time.
    ASExtra_CabDestroy(ASExtra_CabGetCab(cab, "child"));
    EXPECT_FALSE(ASExtra_CabKnown(cab, "child"));
}

TEST_F(CabinetTest, NoCabinetGoesIntoItselfOrIntoASecondParent)
{
    Cab child = ASExtra_CabNew();
    Cab grandChild = ASExtra_CabNew();
    ASExtra_CabPutCab(cab, "child", child);
    ASExtra_CabPutCab(child, "grandChild", grandChild);
    Cab loose = ASExtra_CabNew();
    // Each pair is the receiving cabinet and the one given to it. The first puts a cabinet into
    // itself, and the next three put an ancestor into its descendant, which would close a ring of
    // owners that nothing frees. The last two give away a cabinet that already has a parent, which
    // is refused even when that same parent receives it under another key.
    const std::vector<std::pair<Cab, Cab>> refused{
        {cab, cab}, {child, cab}, {grandChild, cab}, {grandChild, child}, {loose, grandChild}, {cab, child},
    };
    for (const auto& pair : refused)
        EXPECT_EQ(RaisedCode([&] { ASExtra_CabPutCab(pair.first, "k", pair.second); }), kVxErrBadParameter);
    // A refused put must leave both sides as they were.
    EXPECT_FALSE(ASExtra_CabKnown(grandChild, "k"));
    EXPECT_EQ(ASExtra_CabGetCab(child, "grandChild"), grandChild);
    // No parent took this one, so the test still owns it.
    ASExtra_CabDestroy(loose);
}

TEST_F(CabinetTest, DupIsDeepAndIndependent)
{
    CabinetSamples::PutAll(cab);
    Cab copy = ASExtra_CabDup(cab);
    // Changes the original in three ways, within its text, within its sub-cabinet and by removing
    // a block. Anything shared with the copy would make one of the sample checks below fail.
    ASExtra_TextSetUnicode(ASExtra_CabGetText(cab, "kText"), L"changed");
    ASExtra_CabPutInt(ASExtra_CabGetCab(cab, "kSub"), "inner", 99);
    ASExtra_CabRemove(cab, "kBinary");
    for (const CabinetSample& sample : CabinetSamples::All()) {
        EXPECT_EQ(ASExtra_CabGetType(copy, sample.key), sample.type) << sample.key;
        sample.expect(copy, sample.key);
    }
    EXPECT_NE(ASExtra_CabGetText(copy, "kText"), ASExtra_CabGetText(cab, "kText"));
    ASExtra_CabDestroy(copy);
}

TEST_F(CabinetTest, CopyAddsAndReplacesButKeepsOtherKeys)
{
    Cab destination = ASExtra_CabNew();
    // This key is also in the source and must be overwritten with -123456, while the next one
    // exists only here and must stay.
    ASExtra_CabPutInt(destination, "kInt", 1);
    ASExtra_CabPutInt(destination, "kOwn", 2);
    CabinetSamples::PutAll(cab);
    ASExtra_CabCopy(cab, destination);
    for (const CabinetSample& sample : CabinetSamples::All()) sample.expect(destination, sample.key);
    EXPECT_EQ(ASExtra_CabGetInt(destination, "kOwn", 0), 2);
    // Emptying the source shows that the copied values do not depend on it.
    ASExtra_CabMakeEmpty(cab);
    EXPECT_FALSE(ASExtra_CabKnown(cab, "kInt"));
    EXPECT_EQ(ASExtra_CabGetInt(destination, "kInt", 0), -123456);
    ASExtra_CabDestroy(destination);
}

TEST_F(CabinetTest, CopyIntoOwnDescendantCopiesOnce)
{
    ASExtra_CabPutInt(cab, "n", 1);
    ASExtra_CabPutCab(cab, "sub", ASExtra_CabNew());
    Cab sub = ASExtra_CabGetCab(cab, "sub");
    // The destination lies inside the source, so a copy that read the tree while writing to it
    // would keep meeting its own output.
    ASExtra_CabCopy(cab, sub);
    EXPECT_EQ(ASExtra_CabGetInt(sub, "n", 0), 1);
    Cab copied = ASExtra_CabGetCab(sub, "sub");
    ASSERT_NE(copied, nullptr);
    // The sub-cabinet was empty when the copy began, so its copy is empty too and does not contain
    // the keys just added.
    EXPECT_FALSE(ASExtra_CabKnown(copied, "sub"));
    // Copying a cabinet onto itself must not lose its values.
    ASExtra_CabCopy(cab, cab);
    EXPECT_EQ(ASExtra_CabGetInt(cab, "n", 0), 1);
}

TEST_F(CabinetTest, DetachedCabinetBelongsToTheCaller)
{
    ASExtra_CabPutCab(cab, "0", ASExtra_CabNew());
    ASExtra_CabPutInt(ASExtra_CabGetCab(cab, "0"), "v", 4);
    // Detaching removes the key without destroying the cabinet, which the caller now owns.
    Cab detached = ASExtra_CabDetachCab(cab, "0");
    ASSERT_NE(detached, nullptr);
    EXPECT_FALSE(ASExtra_CabKnown(cab, "0"));
    // Accepted only because the detached cabinet has no parent any more; while still in one it
    // would be refused.
    ASExtra_CabPutCab(cab, "1", detached);
    EXPECT_EQ(ASExtra_CabGetInt(ASExtra_CabGetCab(cab, "1"), "v", 0), 4);
    ASExtra_CabPutInt(cab, "plain", 1);
    // A key of another kind gives null, and its value must stay in place.
    EXPECT_EQ(ASExtra_CabDetachCab(cab, "plain"), nullptr);
    EXPECT_TRUE(ASExtra_CabKnown(cab, "plain"));
    // A detached cabinet that is not put back has to be destroyed by hand.
    ASExtra_CabDestroy(ASExtra_CabDetachCab(cab, "1"));
}

// Whoever keeps the tree elsewhere (the registry) learns from the root's count alone that a
// cabinet deep inside it changed, and from an equal count that nothing did.
TEST_F(CabinetTest, TheChangeCountFollowsEveryChangeWithinTheTree)
{
    ASExtra_CabPutCab(cab, "sub", ASExtra_CabNew());
    const Cab sub = ASExtra_CabGetCab(cab, "sub");
    ASExtra_CabPutCab(sub, "deep", ASExtra_CabNew());
    const Cab deep = ASExtra_CabGetCab(sub, "deep");
    Cab other = ASExtra_CabNew();
    ASExtra_CabPutInt(other, "copied", 1);
    // The order matters, as the steps build on each other: "remove" needs the bool put before it,
    // and "make empty" needs the int that "copy into" brought. The last two destroy deep and then
    // sub, so a step that uses either must come before them.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"put deep inside", [&] { ASExtra_CabPutBool(deep, "b", 1); }},
        {"put again", [&] { ASExtra_CabPutBool(deep, "b", 0); }},
        {"remove", [&] { ASExtra_CabRemove(deep, "b"); }},
        {"text", [&] { ASExtra_CabPutText(sub, "t", ASExtra_TextFromUnicode(L"x", kUnicodeHostEndian)); }},
        {"copy into", [&] { ASExtra_CabCopy(other, deep); }},
        {"make empty", [&] { ASExtra_CabMakeEmpty(deep); }},
        {"detach", [&] { ASExtra_CabDestroy(ASExtra_CabDetachCab(sub, "deep")); }},
        {"destroy a sub-cabinet", [&] { ASExtra_CabDestroy(sub); }},
    };
    for (const auto& [name, change] : changes) {
        const ASInt32 before = ASExtra_CabChangeCount(cab);
        change();
        // Only a difference is required, not by how much the count moves.
        EXPECT_NE(ASExtra_CabChangeCount(cab), before) << name;
    }
    const ASInt32 unchanged = ASExtra_CabChangeCount(cab);
    // Reading, removing a missing key, duplicating and copying out of cab leave its tree
    // unchanged, so its count has to stay equal.
    EXPECT_FALSE(ASExtra_CabKnown(cab, "sub"));
    ASExtra_CabGetInt(cab, "missing", 0);
    ASExtra_CabRemove(cab, "missing");
    ASExtra_CabDestroy(ASExtra_CabDup(cab));
    // Here cab is the source; a copy counts as a change only for the cabinet that receives it.
    ASExtra_CabCopy(cab, other);
    EXPECT_EQ(ASExtra_CabChangeCount(cab), unchanged);
    ASExtra_CabDestroy(other);
}

}  // namespace
