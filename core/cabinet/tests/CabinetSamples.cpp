/*
 * Builds the list of sample values that the cabinet tests share, each with one lambda that puts it
 * and one that checks it. Because the two are separate, a test can put into one cabinet and check
 * another, such as a copy or a reloaded one. UseCoreAtoms has to run before the atom sample is put
 * or checked, since both go through the atom procedures.
 */
#include "CabinetSamples.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "cabinet/Cabinet.h"
#include "InProcessCore.h"
#include "VxTableCells.h"
#include "cabinet/CabinetEntries.h"
#include "cabinet/CabinetHooks.h"
#include "tables/CoreTable.h"
#include "text/CoreTextEntries.h"

using namespace vx::core;

// The cells an in-process core can bind; these tests call the cabinets directly.
VX_DEFINE_TABLE_CELLS()

namespace {

// The check reads with the default 0, so a sample with the value 0 would pass even if its key were
// missing.
CabinetSample Int(const char* key, ASInt32 value)
{
    return {key, kCabTypeInt, [=](Cab c, const char* k) { ASExtra_CabPutInt(c, k, value); },
            [=](Cab c, const char* k) { EXPECT_EQ(ASExtra_CabGetInt(c, k, 0), value) << k; }};
}

CabinetSample Double(const char* key, double value)
{
    return {key, kCabTypeDouble, [=](Cab c, const char* k) { ASExtra_CabPutDouble(c, k, value); },
            [=](Cab c, const char* k) {
                // Compares the bytes, because == takes -0.0 and 0.0 as equal and the default of 0
                // would then hide a lost -0.0.
                const double read = ASExtra_CabGetDouble(c, k, 0);
                EXPECT_EQ(std::memcmp(&read, &value, sizeof value), 0) << k << " " << read;
            }};
}

// The value put and the value expected are given apart, since 5 must come back as 1. The default
// is the opposite of the expected value, so a missing key fails the check.
CabinetSample Bool(const char* key, ASBool given, ASBool stored)
{
    return {key, kCabTypeBool, [=](Cab c, const char* k) { ASExtra_CabPutBool(c, k, given); },
            [=](Cab c, const char* k) { EXPECT_EQ(ASExtra_CabGetBool(c, k, !stored), stored) << k; }};
}

// Mixes quotes, a line break, a backslash and characters beyond ASCII. The last one lies above
// U+FFFF and takes two units where wchar_t has 16 bits.
const wchar_t kText[] = L"Zoom \u00ab100 %\u00bb\n\"quoted\" \\ \U0001F600";
// Contains a two-byte UTF-8 sequence, which a conversion byte by byte would not preserve.
const char kString[] = "plain \xC3\xBC and ; = \"";
// Zeros at the start and in the middle reveal any code that treats the block as a null-terminated
// string.
const unsigned char kBytes[] = {0, 1, 0xFF, 0, 0x7F};

CabinetSample Text()
{
    // The cabinet takes over the text made here, so the lambda does not destroy it.
    return {"kText", kCabTypeText,
            [](Cab c, const char* k) { ASExtra_CabPutText(c, k, ASExtra_TextFromUnicode(kText, kUnicodeHostEndian)); },
            [](Cab c, const char* k) { EXPECT_STREQ(ASExtra_TextGetUnicode(ASExtra_CabGetText(c, k)), kText); }};
}

CabinetSample Binary()
{
    return {"kBinary", kCabTypeBinary,
            [](Cab c, const char* k) {
                // The cabinet takes this block over and releases it with free, so it must come
                // from malloc and is not freed here.
                void* block = std::malloc(sizeof kBytes);
                std::memcpy(block, kBytes, sizeof kBytes);
                ASExtra_CabPutBinary(c, k, block, sizeof kBytes);
            },
            [](Cab c, const char* k) {
                // Not a possible size, so the comparison below also proves that the getter wrote
                // it.
                ASInt32 size = -1;
                const void* block = ASExtra_CabGetKind10Value(c, k, &size);
                // A fatal check: it leaves the lambda before memcmp could read past a shorter
                // block.
                ASSERT_EQ(size, static_cast<ASInt32>(sizeof kBytes));
                EXPECT_EQ(std::memcmp(block, kBytes, sizeof kBytes), 0);
            }};
}

// Kinds 2 and 4 have no put entry: the loader makes them, and so do these tests.
CabinetSample AtomValue()
{
    return {"kAtom", kCabTypeAtom,
            [](Cab c, const char* k) { Cabinet::FromHandle(c).Put(k, CabinetValue(CabinetAtomFromString("FitWidth"))); },
            [](Cab c, const char* k) { EXPECT_EQ(ASExtra_CabGetAtom(c, k, kNoAtom), CabinetAtomFromString("FitWidth")); }};
}

CabinetSample StringValue()
{
    return {"kString", kCabTypeString,
            [](Cab c, const char* k) { Cabinet::FromHandle(c).Put(k, CabinetValue(std::string(kString))); },
            [](Cab c, const char* k) { EXPECT_STREQ(ASExtra_CabGetKind4Value(c, k), kString); }};
}

CabinetSample SubCabinet()
{
    return {"kSub", kCabTypeCabinet,
            [](Cab c, const char* k) {
                // Two levels deep, so that copying and storing have to recurse more than once. In
                // the end c owns sub, and sub owns deeper.
                Cab sub = ASExtra_CabNew();
                Cab deeper = ASExtra_CabNew();
                ASExtra_CabPutInt(sub, "inner", 7);
                ASExtra_CabPutBool(deeper, "flag", 1);
                ASExtra_CabPutCab(sub, "deeper", deeper);
                ASExtra_CabPutCab(c, k, sub);
            },
            [](Cab c, const char* k) {
                Cab sub = ASExtra_CabGetCab(c, k);
                // Fatal as well, because the getters below raise on a null cabinet.
                ASSERT_NE(sub, nullptr);
                EXPECT_EQ(ASExtra_CabGetInt(sub, "inner", 0), 7);
                EXPECT_EQ(ASExtra_CabGetBool(ASExtra_CabGetCab(sub, "deeper"), "flag", 0), 1);
            }};
}

}  // namespace

const std::vector<CabinetSample>& CabinetSamples::All()
{
    // Keys must be distinct, since PutAll puts all the samples into one cabinet, and must differ
    // in more than case, since the registry ignores case. Tests also refer to some of them by
    // name. The doubles include the smallest denormal and the largest finite value, where inexact
    // printing would show.
    static const std::vector<CabinetSample> samples{
        Bool("kBoolTrue", 5, 1),
        Bool("kBoolFalse", 0, 0),
        Int("kInt", -123456),
        Int("kIntMin", INT_MIN),
        Double("kDouble", 0.1),
        Double("kDoubleNegative", -2.9),
        Double("kDoubleTiny", std::numeric_limits<double>::denorm_min()),
        Double("kDoubleHuge", 1.7976931348623157e308),
        Double("kDoubleNegativeZero", -0.0),
        AtomValue(),
        StringValue(),
        Text(),
        Binary(),
        SubCabinet(),
    };
    return samples;
}

void CabinetSamples::PutAll(Cab cab)
{
    for (const CabinetSample& sample : All()) sample.put(cab, sample.key);
}

void CabinetSamples::UseCoreAtoms()
{
    // Static, so that one core serves all the calls and stays alive while the connected procedures
    // are in use.
    static const InProcessCore core;
    SetCabinetAtomProcs(VX_ENTRY(core.Core(), Core_AtomFromString), VX_ENTRY(core.Core(), Core_AtomToString));
}
