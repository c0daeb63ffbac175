// The recent-file list: ten entries, newest first, kept across starts; web addresses kept as
// given (without their user information) and shown by their last part; a file that the
// document-management plug-in claims left out; pins kept beside it.
#include <gtest/gtest.h>

#include <string>

#include "host/CVxRecentFileList.h"
#include "host/PlugInTableCells.h"
#include "HostCore.h"
#include "MemorySettingsStore.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"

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
    // A shorter list keeps the newest; written, it leaves nothing past its length for a longer
    // list to bring back.
    CVxRecentFileList shorter(3);
    shorter.ReadList(store);
    std::vector<std::wstring> newest(expected.begin(), expected.begin() + 3);
    EXPECT_EQ(EntriesOf(shorter), newest);
    shorter.WriteList(store);
    CVxRecentFileList longer(10);
    longer.ReadList(store);
    newest.resize(10);
    EXPECT_EQ(EntriesOf(longer), newest);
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

TEST(RecentFiles, PinsOutliveTheRecentEntriesAndAreKeptAcrossStarts)
{
    using Kind = CVxRecentFileList::PinKind;
    CVxRecentFileList list(2);
    list.SetPinned(Kind::Document, L"/docs/old.pdf", true);
    list.SetPinned(Kind::Document, L"/docs/new.pdf", true);
    list.SetPinned(Kind::Document, L"/docs/old.pdf", true);
    list.SetPinned(Kind::Folder, L"/docs", true);
    list.SetPinned(Kind::Document, L"", true);
    for (int i = 0; i < 3; ++i) list.Add(L"/docs/other" + std::to_wstring(i) + L".pdf");
    EXPECT_EQ(list.Pinned(Kind::Document), (std::vector<std::wstring>{L"/docs/old.pdf", L"/docs/new.pdf"}));
    EXPECT_FALSE(list.IsPinned(Kind::Folder, L"/docs/old.pdf"));

    MemorySettingsStore store;
    list.WriteList(store);
    CVxRecentFileList reread(2);
    reread.ReadList(store);
    EXPECT_EQ(reread.Pinned(Kind::Document), list.Pinned(Kind::Document));
    EXPECT_TRUE(reread.IsPinned(Kind::Folder, L"/docs"));

    // An unpinned entry leaves the store; the pins stop at their limit.
    reread.SetPinned(Kind::Document, L"/docs/old.pdf", false);
    for (int i = 0; i <= CVxRecentFileList::kMaxPins; ++i) reread.SetPinned(Kind::Folder, L"/f" + std::to_wstring(i), true);
    reread.WriteList(store);
    EXPECT_EQ(store.ReadString(CVxRecentFileList::kPinnedDocumentsSection, L"File2"), std::nullopt);
    CVxRecentFileList third(2);
    third.ReadList(store);
    EXPECT_EQ(third.Pinned(Kind::Document), std::vector<std::wstring>{L"/docs/new.pdf"});
    ASSERT_EQ(third.Pinned(Kind::Folder).size(), static_cast<size_t>(CVxRecentFileList::kMaxPins));
    EXPECT_EQ(third.Pinned(Kind::Folder).front(), L"/f" + std::to_wstring(CVxRecentFileList::kMaxPins));
}

// A document-management plug-in ("WorkSite") whose answers each case sets, and what it was asked.
struct DocumentManagement {
    ASBool useOpenDialog = 0;
    ASBool useSaveDialog = 0;
    ASBool managed = 0;
    bool raises = false;
    std::vector<std::wstring> asked;
};
DocumentManagement* gManagement = nullptr;

ASBool UsesOpenDialog() { return gManagement->useOpenDialog; }
ASBool UsesSaveDialog() { return gManagement->useSaveDialog; }
ASBool IsManaged(ASPathName pathName)
{
    gManagement->asked.push_back(HostCore::Started().PathText(pathName));
    if (gManagement->raises) VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrBadParameter, __FILE__, __LINE__, __func__);
    return gManagement->managed;
}

TEST(RecentFiles, AFileTheDocumentManagementSystemClaimsIsNotRecorded)
{
    HostCore& core = HostCore::Started();
    struct Case {
        const char* name;
        DocumentManagement plugIn;
        const wchar_t* path;
        bool recorded;
        bool asked;
    };
    const Case cases[] = {
        {"integration off: not asked", {0, 0, 1}, L"/docs/claimed.pdf", true, false},
        {"open dialog in use, claimed", {1, 0, 1}, L"/docs/claimed.pdf", false, true},
        {"save dialog in use, claimed", {0, 1, 1}, L"/docs/claimed.pdf", false, true},
        {"in use, not claimed", {1, 1, 0}, L"/docs/own.pdf", true, true},
        {"its question fails", {1, 0, 1, true}, L"/docs/failing.pdf", true, true},
        {"a web address is never asked", {1, 1, 1}, L"https://host/dav/web.pdf", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core.Reset();
        DocumentManagement plugIn = c.plugIn;
        gManagement = &plugIn;
        HFTEntry workSite[11] = {};
        workSite[1] = reinterpret_cast<HFTEntry>(&UsesOpenDialog);
        workSite[2] = reinterpret_cast<HFTEntry>(&UsesSaveDialog);
        workSite[10] = reinterpret_cast<HFTEntry>(&IsManaged);
        gWorkSiteHFT.table = workSite;
        CVxRecentFileList list(3);
        list.Add(c.path);
        gWorkSiteHFT.table = nullptr;
        gManagement = nullptr;

        EXPECT_EQ(list[0] == c.path, c.recorded);
        EXPECT_EQ(plugIn.asked, c.asked ? std::vector<std::wstring>{c.path} : std::vector<std::wstring>{});
        EXPECT_EQ(core.livePathNames, 0);
        EXPECT_EQ(core.log.empty(), !plugIn.raises);
    }
}

}  // namespace
