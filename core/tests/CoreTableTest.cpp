/*
 * Checks the core's own table: atoms, table lookup, the raise calls, the current error code and
 * the exception log. A raise is caught by RaisedCode, which hands back the code it carried, and
 * the code kept by the core is then read separately. Log contents are read from the file at
 * LogPath, so those checks look for a passage within it rather than compare the whole file.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "CVxException.h"
#include "CoreSession.h"
#include "VxErrors.h"
#include "tables/CoreTable.h"


class CoreTable : public ::testing::Test {
protected:
    CoreSession session;
};

TEST_F(CoreTable, SameTextGivesTheSameAtomAcrossThreads)
{
    Atom first = session.AtomOf("PDModel");
    EXPECT_EQ(session.AtomOf("PDModel"), first);
    // The two texts differ only in the case of the last letter, so atoms are case-sensitive.
    EXPECT_NE(session.AtomOf("PDModeL"), first);
    EXPECT_NE(first, kNoAtom);
    EXPECT_STREQ(VX_ENTRY(session.core, Core_AtomToString)(first), "PDModel");
    // The empty text has an atom of its own that reads back as an empty string, unlike kNoAtom,
    // which gives null.
    EXPECT_STREQ(VX_ENTRY(session.core, Core_AtomToString)(session.AtomOf("")), "");
    EXPECT_EQ(VX_ENTRY(session.core, Core_AtomToString)(kNoAtom), nullptr);

    // Four threads ask for the same 200 names at once. Each fills its own vector, so the only
    // thing they share is the atom table under test.
    std::vector<std::vector<Atom>> seen(4);
    std::vector<std::thread> threads;
    for (auto& atoms : seen)
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) atoms.push_back(session.AtomOf(("name" + std::to_string(i)).c_str()));
        });
    for (auto& thread : threads) thread.join();
    for (auto& atoms : seen) EXPECT_EQ(atoms, seen[0]);
    // Equal lists alone would also pass if every name had the same atom, so this counts 200
    // distinct ones.
    EXPECT_EQ(std::set<Atom>(seen[0].begin(), seen[0].end()).size(), 200u);
}

TEST_F(CoreTable, UnknownTableNameGivesNullAndVersionZero)
{
    // Starts at a value other than zero so that the zero expected below must have been written by
    // the call.
    ASUns32 version = 123;
    EXPECT_EQ(VX_ENTRY(session.core, Core_GetHFT)(session.AtomOf("NoSuchTable"), &version), nullptr);
    EXPECT_EQ(version, 0u);
}

TEST_F(CoreTable, RaiseFamilyThrowsTheCodeAndKeepsItCurrent)
{
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.core, Core_RaiseError)(kVxErrBadRecord, __FILE__, __LINE__, "f"); }),
              kVxErrBadRecord);
    EXPECT_EQ(VX_ENTRY(session.core, Core_GetCurrentErrorCode)(), kVxErrBadRecord);

    EXPECT_EQ(RaisedCode([&] {
                  VX_ENTRY(session.core, Core_RaiseErrorWithMessage)("Upload refused", 0x40123456, 0, "Cloud.cpp", 12);
              }),
              0x40123456);
    EXPECT_EQ(RaisedCode([&] {
                  // The text is a format here: %s takes the function name and %% becomes one
                  // percent sign, which the log check below expects as "AVDocOpen (100%)".
                  VX_ENTRY(session.core, Core_RaiseErrorWithMessageInFunction)(
                      kVxErrBadParameter, "Bad parameter in function %s (100%%).", "AVDocOpen", 0);
              }),
              kVxErrBadParameter);
    EXPECT_EQ(VX_ENTRY(session.core, Core_GetCurrentErrorCode)(), kVxErrBadParameter);

    std::string log = CoreSession::FileBytes(CoreSession::LogPath());
    EXPECT_NE(log.find("0x40123456\nMessage: Upload refused\nFile: Cloud.cpp\nLine: 12\n"), std::string::npos) << log;
    std::string inFunction = "Message: Bad parameter in function AVDocOpen (100%).\nFunction: AVDocOpen\n";
    EXPECT_NE(log.find(inFunction), std::string::npos)
        << log;
}

TEST_F(CoreTable, CurrentErrorCodeIsPerThread)
{
    RaisedCode([&] { VX_ENTRY(session.core, Core_RaiseError)(kVxErrNoMemory, "", 0, ""); });
    // The start value of -1 differs from the expected 0, so the check also shows that the thread
    // ran and stored a result.
    ASErrorCode other = -1;
    std::thread([&] { other = VX_ENTRY(session.core, Core_GetCurrentErrorCode)(); }).join();
    EXPECT_EQ(other, 0);
    // The raising thread still sees its own code after the other thread has read zero.
    EXPECT_EQ(VX_ENTRY(session.core, Core_GetCurrentErrorCode)(), kVxErrNoMemory);
}

TEST_F(CoreTable, ExceptionLogAppendsAndStaysBounded)
{
    std::string marker = "==============================\nException handled: 0x40000003\nFile: CVxAVApp\n";
    VX_ENTRY(session.core, Core_WriteExceptionLog)(marker.c_str());
    EXPECT_NE(CoreSession::FileBytes(CoreSession::LogPath()).find(marker), std::string::npos);

    // Each chunk is 65537 bytes with its line end, so 40 of them make 2621480 bytes. That is more
    // than the log and its ".old" file may hold together at 1048576 bytes each, so the oldest text
    // has to be dropped.
    std::string chunk(64 * 1024, 'x');
    chunk += '\n';
    for (int i = 0; i < 40; ++i) VX_ENTRY(session.core, Core_WriteExceptionLog)(chunk.c_str());
    EXPECT_LE(CoreSession::FileBytes(CoreSession::LogPath()).size(), 1024u * 1024u);
    EXPECT_LE(CoreSession::FileBytes(CoreSession::LogPath() + ".old").size(), 1024u * 1024u);
}
