/*
 * Writes, reads and copies through file descriptors on real files in a scratch folder. A transfer
 * on an open file moves its position, so the tests rewind with lseek before reading back; a
 * descriptor of -1 stands for failure, checked by return value and errno together.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "FullIO.h"
#include "ScratchFolder.h"

namespace {

TEST(FullIO, WriteAtAnOffsetLeavesThePositionAndReadGoesToTheEnd)
{
    ScratchFolder scratch;
    const std::string path = (scratch.Path() / "f.bin").string();
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(vx::FullIO::Write(fd, "hello", 5));
    // The offset form must leave the position at 5. Had it moved to 3, the "!" written next would
    // overwrite "l" instead of landing after "hello".
    EXPECT_TRUE(vx::FullIO::Write(fd, "XY", 2, 1));
    EXPECT_TRUE(vx::FullIO::Write(fd, "!", 1));
    ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
    char buffer[16] = {};
    EXPECT_EQ(vx::FullIO::Read(fd, buffer, sizeof buffer), 6);
    EXPECT_EQ(std::string(buffer), "hXYlo!");
    close(fd);
}

TEST(FullIO, AClosedDescriptorFailsWithItsErrno)
{
    char buffer[4];
    errno = 0;
    EXPECT_EQ(vx::FullIO::Read(-1, buffer, sizeof buffer), -1);
    EXPECT_EQ(errno, EBADF);
    errno = 0;
    EXPECT_FALSE(vx::FullIO::Write(-1, "x", 1));
    EXPECT_EQ(errno, EBADF);
}

TEST(FullIO, CopyAndReadAllTakeTheWholeFileThroughAnyBuffer)
{
    ScratchFolder scratch;
    std::string bytes;
    for (int i = 0; i < 1000; ++i) bytes += std::to_string(i);
    const int source = open(scratch.File("from").c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    const int target = open(scratch.File("to").c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    ASSERT_TRUE(vx::FullIO::Write(source, bytes));
    ASSERT_EQ(lseek(source, 0, SEEK_SET), 0);
    // The digits make 2890 bytes, which 7 does not divide: 412 full buffers, then one of 6.
    char small[7];
    EXPECT_TRUE(vx::FullIO::Copy(source, target, small, sizeof small));
    ASSERT_EQ(lseek(target, 0, SEEK_SET), 0);
    // ReadAll appends, so text already in the string must survive.
    std::string copied = "kept:";
    EXPECT_TRUE(vx::FullIO::ReadAll(target, copied));
    EXPECT_EQ(copied, "kept:" + bytes);
    ASSERT_EQ(lseek(source, 0, SEEK_SET), 0);
    errno = 0;
    EXPECT_FALSE(vx::FullIO::Copy(source, -1, small, sizeof small));
    EXPECT_EQ(errno, EBADF);
    close(source);
    close(target);
}

}  // namespace
