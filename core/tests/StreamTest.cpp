/*
 * Tests the AS table's streams, one kind over a block of memory and one fed by a procedure,
 * through their open, read, write and close entries. Reads count elements, not bytes, and 0 means
 * the end, which ReadAll uses to drain a stream. A Countdown travels as client data, so a test can
 * see how often the procedure was asked.
 */
#include <gtest/gtest.h>

#include <string>

#include "CoreSession.h"
#include "VxErrors.h"
#include "tables/ASTable.h"

namespace {
struct Countdown {
    int chunks;
    int calls = 0;
};

// Gives "ab" per call until the count runs out.
ASInt32 ReadChunks(char* buffer, ASInt32 size, void* clientData)
{
    auto* countdown = static_cast<Countdown*>(clientData);
    ++countdown->calls;
    // With 3 chunks, three calls give 2 bytes each and the fourth returns 0, which ends the
    // stream. A buffer under 2 bytes ends it too.
    if (countdown->chunks-- <= 0 || size < 2) return 0;
    buffer[0] = 'a';
    buffer[1] = 'b';
    return 2;
}
}  // namespace

class Streams : public ::testing::Test {
protected:
    // The product of elementSize and count must fit the 64-byte buffer.
    std::string ReadAll(ASStream stream, ASInt32 elementSize, ASInt32 count)
    {
        std::string all;
        char buffer[64];
        for (ASInt32 n; (n = VX_ENTRY(session.as, AS_StreamRead)(buffer, elementSize, count, stream)) > 0;)
            all.append(buffer, n * elementSize);
        return all;
    }

    CoreSession session;
};

TEST_F(Streams, AMemoryStreamKeepsItsOwnCopyAndTakesWritesAtTheEnd)
{
    std::string text = "q /Fm0 Do Q ";
    ASStream stream = VX_ENTRY(session.as, AS_MemStreamOpen)(text.data(), static_cast<ASInt32>(text.size()));
    // Overwritten before the first read: a stream that only pointed at the caller's text would
    // give question marks.
    text.assign(text.size(), '?');
    char first[4];
    EXPECT_EQ(VX_ENTRY(session.as, AS_StreamRead)(first, 2, 2, stream), 2);
    EXPECT_EQ(std::string(first, 4), "q /F");
    EXPECT_EQ(VX_ENTRY(session.as, AS_StreamWrite)("<end>", 1, 5, stream), 5);
    // The write at the end leaves the read position at byte 4, so the rest of the text comes
    // first.
    EXPECT_EQ(ReadAll(stream, 1, 5), "m0 Do Q <end>");
    EXPECT_EQ(VX_ENTRY(session.as, AS_StreamRead)(first, 1, 4, stream), 0);
    VX_ENTRY(session.as, AS_StreamClose)(stream);
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.as, AS_StreamClose)(stream); }), kVxErrBadParameter);
}

TEST_F(Streams, AProcedureStreamEndsAtTheFirstEmptyAnswer)
{
    Countdown countdown{3};
    ASStream stream = VX_ENTRY(session.as, AS_ProcStreamOpen)(&ReadChunks, &countdown);
    EXPECT_EQ(ReadAll(stream, 1, 64), "ababab");
    EXPECT_EQ(VX_ENTRY(session.as, AS_StreamRead)(nullptr, 1, 0, stream), 0);
    char buffer[4];
    EXPECT_EQ(VX_ENTRY(session.as, AS_StreamRead)(buffer, 1, 4, stream), 0);
    EXPECT_EQ(countdown.calls, 4) << "not asked again after the end";
    EXPECT_EQ(VX_ENTRY(session.as, AS_StreamWrite)("x", 1, 1, stream), 0) << "cannot be written";
    VX_ENTRY(session.as, AS_StreamClose)(stream);
}

TEST_F(Streams, BadArgumentsRaise)
{
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.as, AS_MemStreamOpen)(nullptr, 4); }), kVxErrBadParameter);
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.as, AS_ProcStreamOpen)(nullptr, nullptr); }), kVxErrBadParameter);
    ASStream stream = VX_ENTRY(session.as, AS_MemStreamOpen)("", 0);
    char buffer[4];
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.as, AS_StreamRead)(buffer, -1, 4, stream); }), kVxErrBadParameter);
    // The product is 2^32, which wraps to 0 in 32 bits and could pass for an empty read.
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.as, AS_StreamRead)(buffer, 0x10000, 0x10000, stream); }),
              kVxErrBadParameter);
    VX_ENTRY(session.as, AS_StreamClose)(stream);
}
