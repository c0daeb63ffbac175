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

}  // namespace
