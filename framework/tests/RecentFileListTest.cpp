/*
 * Checks the recent file list and the path shortening used to show its entries. Lists are built by
 * one helper with fixed settings and read back slot by slot, so order, eviction and empty slots
 * can be compared in one step. Saving and loading run through an in-memory store whose raw values
 * are inspected.
 */
#include <gtest/gtest.h>

#include "model/PathAbbreviation.h"
#include "model/RecentFileList.h"
#include "MemorySettingsStore.h"

using namespace vx::fw;

namespace {

// The %d in the value name is replaced by a number starting at 1, giving File1 to File3. The last
// argument is the length that display names are shortened to.
RecentFileList MakeList(int size = 3) { return RecentFileList(0, L"Recent File List", L"File%d", size, 30); }

// Size is the number of slots, not of files in use, so a list that isn't full yields empty strings
// at the end.
std::vector<std::wstring> Contents(const RecentFileList& list)
{
    std::vector<std::wstring> out;
    for (int i = 0; i < list.Size(); ++i) out.push_back(list[i]);
    return out;
}

TEST(RecentFileList, AddMovesToTopDropsOldestAndNormalisesPaths)
{
    RecentFileList list = MakeList();
    list.Add(L"/d/a.pdf");
    list.Add(L"/d/b.pdf");
    list.Add(L"/d/x/../a.pdf");  // the same file: moves to the top
    EXPECT_EQ(Contents(list), (std::vector<std::wstring>{L"/d/a.pdf", L"/d/b.pdf", L""}));
    list.Add(L"/d/c.pdf");
    // Before this the order is c, a, b; the fourth distinct file pushes out b, the least recently
    // added.
    list.Add(L"/d/e.pdf");
    EXPECT_EQ(Contents(list), (std::vector<std::wstring>{L"/d/e.pdf", L"/d/c.pdf", L"/d/a.pdf"}));
    list.Add(L"/d/A.pdf");  // file names are case-sensitive here
    EXPECT_EQ(list[0], L"/d/A.pdf");
    EXPECT_EQ(list[1], L"/d/e.pdf");
    // The later entries move up and the freed last slot becomes empty.
    list.Remove(0);
    EXPECT_EQ(Contents(list), (std::vector<std::wstring>{L"/d/e.pdf", L"/d/c.pdf", L""}));
}

TEST(RecentFileList, PersistsOneEntryPerNumberedValue)
{
    MemorySettingsStore store;
    // A leftover from a longer list: writing two entries has to delete File3, or the next read
    // would bring the stale path back.
    store.WriteString(L"Recent File List", L"File3", L"/stale.pdf");
    RecentFileList list = MakeList();
    list.Add(L"/d/a.pdf");
    list.Add(L"/d/b.pdf");
    list.WriteList(store);
    EXPECT_EQ(store.values.at({L"Recent File List", L"File1"}), L"/d/b.pdf");
    EXPECT_EQ(store.values.at({L"Recent File List", L"File2"}), L"/d/a.pdf");
    EXPECT_EQ(store.values.count({L"Recent File List", L"File3"}), 0u);

    RecentFileList again = MakeList();
    again.ReadList(store);
    EXPECT_EQ(Contents(again), Contents(list));
}

TEST(RecentFileList, DisplayNames)
{
    RecentFileList list = MakeList();
    list.Add(L"/home/user/documents/reports/2026/annual-report.pdf");
    list.Add(L"/d/a.pdf");
    std::wstring name;
    // A file directly in the given folder is shown by its name alone; with another folder the full
    // path stays, since it is short enough.
    EXPECT_TRUE(list.GetDisplayName(name, 0, L"/d"));
    EXPECT_EQ(name, L"a.pdf");
    EXPECT_TRUE(list.GetDisplayName(name, 0, L"/elsewhere"));
    EXPECT_EQ(name, L"/d/a.pdf");
    // The limit is 30: "/home/.../annual-report.pdf" has 27 characters, and keeping the folder
    // 2026 as well would make 32.
    EXPECT_TRUE(list.GetDisplayName(name, 1, L""));
    EXPECT_EQ(name, L"/home/.../annual-report.pdf");
    // Slot 2 exists but is empty, so the answer is false, while index 3 lies outside the three
    // slots and throws.
    EXPECT_FALSE(list.GetDisplayName(name, 2, L""));
    EXPECT_THROW(list.GetDisplayName(name, 3, L""), std::out_of_range);
}

TEST(PathAbbreviation, KeepsRootAndTrailingFolders)
{
    struct Case {
        const wchar_t* path;
        int length;
        bool atLeastName;
        const wchar_t* shown;
    };
    // Leading folders give way first. "/home/.../c/file.pdf" is exactly 20 characters and
    // "/home/.../file.pdf" exactly 18, so a result may fill the limit. At 12 not even that fits,
    // and atLeastName decides between the bare name and nothing. The last row shows that the bare
    // name is returned whole even when it exceeds the limit.
    const Case cases[] = {
        {L"/short.pdf", 30, true, L"/short.pdf"},
        {L"/home/user/a/b/c/file.pdf", 20, true, L"/home/.../c/file.pdf"},
        {L"/home/user/a/b/c/file.pdf", 18, true, L"/home/.../file.pdf"},
        {L"/home/user/a/b/c/file.pdf", 12, true, L"file.pdf"},
        {L"/home/user/a/b/c/file.pdf", 12, false, L""},
        {L"/home/a-very-long-file-name.pdf", 10, true, L"a-very-long-file-name.pdf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PathAbbreviation::Abbreviate(c.path, c.length, c.atLeastName), c.shown) << c.path << c.length;
}

}  // namespace
