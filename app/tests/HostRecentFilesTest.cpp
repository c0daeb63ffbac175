// The recent-file list: ten entries, newest first, kept across starts; web addresses kept as
// given (without their user information) and shown by their last part.
#include <gtest/gtest.h>

#include <string>

#include "CVxRecentFileList.h"
#include "MemorySettingsStore.h"

namespace {

std::vector<std::wstring> EntriesOf(const CVxRecentFileList& list)
{
    std::vector<std::wstring> entries;
    for (int i = 0; i < list.Size(); ++i) entries.push_back(list[i]);
    return entries;
}

TEST(RecentFiles, TenEntriesNewestFirstAndAReopenedFileMovesUp)
{
    CVxRecentFileList list(10);
    for (int i = 1; i <= 12; ++i) list.Add(L"/docs/file" + std::to_wstring(i) + L".pdf");
    list.Add(L"/docs/./file5.pdf");
    std::vector<std::wstring> expected = {L"/docs/file5.pdf"};
    for (int i = 12; i >= 3; --i)
        if (i != 5) expected.push_back(L"/docs/file" + std::to_wstring(i) + L".pdf");
    EXPECT_EQ(EntriesOf(list), expected);

    MemorySettingsStore store;
    list.WriteList(store);
    CVxRecentFileList reread(10);
    reread.ReadList(store);
    EXPECT_EQ(EntriesOf(reread), expected);
    EXPECT_EQ(store.ReadString(L"Recent File List", L"File1"), L"/docs/file5.pdf");
    // A shorter list keeps the newest.
    CVxRecentFileList shorter(3);
    shorter.ReadList(store);
    EXPECT_EQ(EntriesOf(shorter), std::vector<std::wstring>(expected.begin(), expected.begin() + 3));
}

TEST(RecentFiles, WebAddressesStayAsGivenWithoutCredentials)
{
    CVxRecentFileList list(3);
    list.Add(L"HTTP://host/dav/Report.pdf");
    list.Add(L"/docs/a.pdf");
    list.Add(L"HTTP://host/dav/Report.pdf");
    list.Add(L"http://host/dav/Report.pdf");
    list.Add(L"https://user:secret@host:8080/dav/b.pdf?x=1");
    EXPECT_EQ(EntriesOf(list), (std::vector<std::wstring>{L"https://host:8080/dav/b.pdf?x=1",
                                                          L"http://host/dav/Report.pdf", L"HTTP://host/dav/Report.pdf"}));
    std::wstring shown;
    ASSERT_TRUE(list.GetDisplayName(shown, 2, L"/docs"));
    EXPECT_EQ(shown, L"Report.pdf");
    list.Add(L"http://host/folder/");
    ASSERT_TRUE(list.GetDisplayName(shown, 0, L"/docs"));
    EXPECT_EQ(shown, L"");
    EXPECT_THROW(list.GetDisplayName(shown, 3, L""), std::out_of_range);
}

}  // namespace
