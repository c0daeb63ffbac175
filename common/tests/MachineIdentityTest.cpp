// The identity digests: the byte swap and the digest text, the user's bytes, and the same
// values in another process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Hashing/QzMachineIdentity.h"
#include "TestPaths.h"
#include "Utf8.h"
#include "Converters/QzText.h"

namespace {

TEST(MachineIdentity, DigestTextsSwapTheFirstDifferingByteAndDropLeadingZeros)
{
    struct Case {
        std::vector<unsigned char> bytes;
        std::vector<unsigned char> hashedAs;
        const wchar_t* text;
    };
    const Case cases[] = {
        // Only the first byte that differs from the first is swapped with it.
        {{1, 1, 1, 2, 5, 6, 7, 8}, {2, 1, 1, 1, 5, 6, 7, 8}, L"C8BAEC92F3145D6BB59DB7A0D8264F"},
        // All equal: unchanged.
        {{7, 7, 7, 7}, {7, 7, 7, 7}, L"DDA7EE8D6589ACB45182828254C40EF"},
        // The digest 4dedb224 0a 1e 0f 03 ...: 0x0A is "A", 0x0F "F", 0x03 "3".
        {{14}, {14}, L"4DEDB224A1EF38DCDC8B3DE92264C"},
    };
    for (const Case& test : cases) {
        std::vector<unsigned char> bytes = test.bytes;
        std::wstring text;
        HashIdentityBytes(text, bytes.data(), static_cast<int>(bytes.size()));
        EXPECT_EQ(text, test.text);
        EXPECT_EQ(bytes, test.hashedAs);
    }
}

TEST(MachineIdentity, TheUsersBytesAreTheUidThenTheMachineId)
{
    const std::vector<uint8_t> bytes = QzIdentityUserBytes();
    ASSERT_EQ(bytes.size(), 20u);
    const uid_t uid = getuid();
    EXPECT_EQ(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uid_t>(bytes[3]) << 24, uid);
    std::wstring user, processor, both;
    GetUserSidHash(user);
    GetProcessorIdHash(processor);
    GetMachineUserId(both);
    EXPECT_GE(user.size(), 16u);
    EXPECT_GE(processor.size(), 16u);
    EXPECT_EQ(both, user + processor);
}

std::string IdentityOfAnotherRun()
{
    FILE* probe = popen(vxtest::BuildPath(MACHINE_IDENTITY_PROBE).c_str(), "r");
    if (!probe) return {};
    std::string text;
    char buffer[128];
    while (std::fgets(buffer, sizeof buffer, probe)) text += buffer;
    pclose(probe);
    return text;
}

TEST(MachineIdentity, EveryRunGivesTheSameIdentity)
{
    std::wstring here;
    GetMachineUserId(here);
    const std::string first = IdentityOfAnotherRun();
    EXPECT_EQ(first, vx::Utf8::FromWide(here, vx::Utf8Policy::Replace));
    EXPECT_EQ(IdentityOfAnotherRun(), first);
}

}  // namespace
