// Paths and wide text both ways, whatever the process locale: names outside ASCII and names whose
// bytes are not UTF-8 come back byte for byte, and the file they name is the one opened.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <locale>
#include <string>

#include "NativePath.h"
#include "ScratchFolder.h"

using vx::NativePath;

namespace {

struct Name {
    std::string bytes;
    std::wstring wide;
    std::wstring shown;
};

const Name kNames[] = {
    {"plain.pdf", L"plain.pdf", L"plain.pdf"},
    {"Dossiers \xC3\xA9/caf\xC3\xA9-\xE6\x97\xA5\xE6\x9C\xAC.pdf", L"Dossiers \u00E9/caf\u00E9-\u65E5\u672C.pdf",
     L"Dossiers \u00E9/caf\u00E9-\u65E5\u672C.pdf"},
    {"/home/jos\xC3\xA9/\xC3\x9C" "bersicht \xC3\x9F.pdf", L"/home/jos\u00E9/\u00DCbersicht \u00DF.pdf",
     L"/home/jos\u00E9/\u00DCbersicht \u00DF.pdf"},
    {"\xF0\x9F\x93\x84 \xE2\x82\xAC.pdf", L"\U0001F4C4 \u20AC.pdf", L"\U0001F4C4 \u20AC.pdf"},
    // Latin-1 bytes, as an older system wrote them: kept, and shown as the desktop shows them.
    {"caf\xE9-\xFF.pdf", L"caf\xDCE9-\xDCFF.pdf", L"caf\uFFFD-\uFFFD.pdf"},
};

class NativePathInLocale : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        m_previous = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr) << GetParam();
        std::locale::global(std::locale::classic());
    }
    void TearDown() override { std::setlocale(LC_ALL, m_previous.c_str()); }

private:
    std::string m_previous;
};

}  // namespace

TEST_P(NativePathInLocale, ConvertsEveryNameBothWays)
{
    for (const Name& name : kNames) {
        EXPECT_EQ(NativePath::FromBytes(name.bytes), name.wide) << name.bytes;
        EXPECT_EQ(NativePath::ToBytes(name.wide), name.bytes) << name.bytes;
        const std::filesystem::path path = NativePath::ToPath(name.wide);
        EXPECT_EQ(path.native(), name.bytes);
        EXPECT_EQ(NativePath::FromPath(path), name.wide);
        EXPECT_EQ(NativePath::FromPath(path.filename()), NativePath::FromBytes(std::filesystem::path(name.bytes).filename().native()));
        EXPECT_EQ(NativePath::Shown(name.wide), name.shown);
    }
}

TEST_P(NativePathInLocale, OpensTheFileItsNameNames)
{
    ScratchFolder scratch;
    for (const char* name : {"caf\xC3\xA9-\xE6\x97\xA5\xE6\x9C\xAC.pdf", "caf\xE9-\xFF.pdf"}) {
        scratch.Write(name, name);
        const std::wstring wide = NativePath::FromPath(scratch.Path() / name);
        std::ifstream in(NativePath::ToPath(wide));
        std::string content;
        std::getline(in, content);
        EXPECT_EQ(content, name);
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, NativePathInLocale, ::testing::Values("C", "C.UTF-8"));
