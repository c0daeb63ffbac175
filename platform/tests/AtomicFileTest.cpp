/*
 * Checks that replacing a file either gives the target all the new bytes or leaves it as it was.
 * The fixture covers putting an already written, open temporary in place; the last test covers the
 * whole write through a temporary with a given name. Failures are provoked with real file system
 * conditions.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "AtomicFile.h"
#include "FullIO.h"
#include "ScratchFolder.h"

namespace {

// A temporary beside its target, written and still open, as a save leaves it.
class PutInPlace : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_fd = open(m_temporary.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(m_fd, 0);
        ASSERT_TRUE(vx::FullIO::Write(m_fd, "new bytes"));
    }
    void TearDown() override { close(m_fd); }
    bool PutOver(const char* target) { return vx::AtomicFile::PutInPlace(m_fd, m_temporary, m_scratch.File(target)); }

    ScratchFolder m_scratch;
    const std::string m_temporary = m_scratch.File("target.new");
    int m_fd = -1;
};

TEST_F(PutInPlace, GivesTheTargetTheTemporarysBytesUnderItsName)
{
    m_scratch.Write("target.pdf", "old");
    EXPECT_TRUE(PutOver("target.pdf"));
    EXPECT_EQ(m_scratch.Read("target.pdf"), "new bytes");
    EXPECT_FALSE(std::filesystem::exists(m_temporary));
}

TEST_F(PutInPlace, ThatCannotRenameLeavesBothAsTheyWere)
{
    // The file inside makes target a folder that isn't empty, and a file can't be renamed over
    // that.
    m_scratch.Write("target/inside.txt", "kept");
    // Cleared first, so that a value found afterwards comes from the failed call.
    errno = 0;
    EXPECT_FALSE(PutOver("target"));
    EXPECT_NE(errno, 0);
    EXPECT_EQ(m_scratch.Read("target.new"), "new bytes");
    EXPECT_EQ(m_scratch.Read("target/inside.txt"), "kept");
}

// Through a temporary a reader knows by name: the target changes whole or not at all, and the
// temporary never stays.
TEST(ReplaceThrough, ReplacesWholeOrLeavesTheTargetAsItWas)
{
    ScratchFolder scratch;
    const std::string target = scratch.File("log.txt"), temporary = scratch.File("TmpLog.txt");
    scratch.Write("log.txt", "old");
    EXPECT_TRUE(vx::AtomicFile::ReplaceThrough(target, temporary, "new", 0600));
    EXPECT_EQ(scratch.Read("log.txt"), "new");
    EXPECT_FALSE(std::filesystem::exists(temporary));

    // Writes to /dev/full fail as on a full disk, so the failure comes before the target is
    // replaced.
    std::filesystem::create_symlink("/dev/full", temporary);
    EXPECT_FALSE(vx::AtomicFile::ReplaceThrough(target, temporary, "lost", 0600));
    EXPECT_EQ(scratch.Read("log.txt"), "new");
    // symlink_status looks at the link itself; exists on the path alone would follow it to the
    // device.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
}

}  // namespace
