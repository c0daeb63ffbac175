/*
 * Checks the framework's non-visual model classes: class creation by name, scroll arithmetic,
 * stored window placement, frame titles, menus and documents. The small value classes are called
 * directly with literal inputs, while placement goes through an in-memory settings store. Document
 * behaviour is observed through SavingDocument, which logs save paths, and through callbacks that
 * stand in for the user's answers to prompts. One test uses a scratch folder on disk, because the
 * save command there depends on real file permissions.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "model/ClassFactory.h"
#include "model/Document.h"
#include "model/FrameTitle.h"
#include "model/MenuModel.h"
#include "model/StandardIds.h"
#include "model/ScrollRange.h"
#include "model/WindowPlacement.h"
#include "MemorySettingsStore.h"
#include "NativePath.h"
#include "ScratchFolder.h"

using namespace vx::fw;

namespace {

struct Page {
    virtual ~Page() = default;
    virtual int Kind() const = 0;
};
struct GeneralPage : Page {
    int Kind() const override { return 1; }
};

TEST(ClassFactory, CreatesRegisteredClassesByName)
{
    // The factory maps a string to a type: registration binds the type as a template argument, and
    // Create hands back a new object through the base class. An unknown name yields null, so
    // callers must check before use.
    ClassFactory<Page> factory;
    factory.Register<GeneralPage>("CGeneralPage");
    ASSERT_TRUE(factory.IsRegistered("CGeneralPage"));
    EXPECT_EQ(factory.Create("CGeneralPage")->Kind(), 1);
    EXPECT_EQ(factory.Create("CMissing"), nullptr);
}

TEST(ScrollRange, TargetsStayBetweenMinimumAndLastPosition)
{
    ScrollRange range;
    // The last position is maximum - page + 1, here 999 - 100 + 1 = 900, so the final page ends
    // exactly at the maximum.
    range.Set(0, 999, 100, 50);  // last position 900
    using C = ScrollRange::Code;
    // Each case holds the scroll code, the thumb track position and the expected target. The track
    // value matters only for the two thumb codes, where 2000 is held to 900 and -5 to 0. PageUp
    // gives 50 - 100 = -50, which becomes 0, and EndScroll answers -1 because there is nowhere to
    // move.
    const std::tuple<C, int, int> cases[] = {
        {C::LineUp, 0, 40},          {C::LineDown, 0, 60},     {C::PageUp, 0, 0},    {C::PageDown, 0, 150},
        {C::ThumbTrack, 2000, 900},  {C::ThumbPosition, -5, 0}, {C::Top, 0, 0},      {C::Bottom, 0, 900},
        {C::EndScroll, 0, -1},
    };
    // Target only computes and leaves the position at 50. If it moved the range, LineDown after
    // LineUp would give 50 instead of 60.
    for (const auto& [code, track, expected] : cases)
        EXPECT_EQ(range.Target(code, track, 10), expected) << static_cast<int>(code);
    range.SetPosition(5000);
    EXPECT_EQ(range.Position(), 900);
    // Here 50 - 100 + 1 is negative, so the last position falls back to the minimum and the
    // requested position 30 is pulled to 0.
    range.Set(0, 50, 100, 30);  // page larger than the range: nothing to scroll
    EXPECT_EQ(range.Position(), 0);
    EXPECT_EQ(range.LastPosition(), 0);
}

TEST(WindowPlacement, RoundTripsAndRejectsDamagedValues)
{
    MemorySettingsStore store;
    // The negative y matters: a window may sit above or left of the primary monitor's origin, so
    // the sign has to survive the trip through text.
    WindowPlacement{10, -20, 800, 600, true}.Save(store, L"Settings", L"Placement");
    auto loaded = WindowPlacement::Load(store, L"Settings", L"Placement");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->y, -20);
    EXPECT_TRUE(loaded->maximized);
    // In turn: no text, too few numbers, a zero as the third number (the width), a maximized flag
    // that is neither 0 nor 1, and trailing characters after the last number.
    for (const wchar_t* bad : {L"", L"1,2,3", L"1,2,0,5,0", L"1,2,3,4,2", L"1,2,3,4,0x"})
        EXPECT_FALSE(WindowPlacement::FromText(bad)) << bad;
    EXPECT_FALSE(WindowPlacement::Load(store, L"Settings", L"Missing"));
}

TEST(FrameTitle, DocumentTitleComesFirst)
{
    EXPECT_EQ(FrameTitle::Compose(L"Velox Zenit 9", L"a.pdf"), L"a.pdf - Velox Zenit 9");
    // Without a document title the separator is dropped too, leaving the bare application name.
    EXPECT_EQ(FrameTitle::Compose(L"Velox Zenit 9", L""), L"Velox Zenit 9");
}

TEST(MenuModel, InsertRemoveAndFindInSubmenus)
{
    MenuModel menu;
    auto sub = std::make_shared<MenuModel>();
    sub->Append(MenuModel::Command(33141, L"Move to next group"));
    menu.Append(MenuModel::Command(57602, L"Close"));
    menu.Insert(0, MenuModel::Separator());
    // An index beyond the end is accepted and the item still counts, so the menu now holds three
    // items with the separator first.
    menu.Insert(99, MenuModel::Submenu(L"Groups", sub));
    EXPECT_EQ(menu.Count(), 3);
    EXPECT_EQ(menu.At(0).kind, MenuModel::Item::Kind::Separator);
    // This command exists only inside the Groups submenu, so the search has to descend into
    // submenus to find it.
    ASSERT_NE(menu.FindCommand(33141), nullptr);
    EXPECT_EQ(menu.FindCommand(33141)->text, L"Move to next group");
    EXPECT_TRUE(menu.RemoveAt(0));
    // Two items are left after the first removal, so index 5 is refused with false rather than
    // being pulled into range as Insert does.
    EXPECT_FALSE(menu.RemoveAt(5));
    EXPECT_EQ(menu.FindCommand(1), nullptr);
}

// Logs each path a save reaches and then lets the base class do its work, so the tests see both
// the request and its normal effects on the document.
class SavingDocument : public Document {
public:
    bool OnSaveDocument(const std::wstring& path) override
    {
        // Recorded before the base call, so an attempt is logged even if the base class reports
        // failure.
        saved.push_back(path);
        return Document::OnSaveDocument(path);
    }
    std::vector<std::wstring> saved;
};

TEST(Document, SaveModifiedFollowsThePromptAnswer)
{
    using A = Document::SaveAnswer;
    // One row gives the document's state, the scripted answers to both prompts, and the expected
    // result: whether closing may go on and how many saves ran. An empty saveAs means the user
    // cancelled the file name prompt.
    struct Case {
        bool modified;
        A answer;
        const wchar_t* path;
        std::optional<std::wstring> saveAs;
        bool mayClose;
        size_t saves;
    };
    // An unmodified document may close without its Cancel answer counting. Save without a path
    // depends on the second prompt: a name leads to one save, while cancelling it also stops the
    // close.
    const Case cases[] = {
        {false, A::Cancel, L"/d/a.pdf", {}, true, 0},
        {true, A::Discard, L"/d/a.pdf", {}, true, 0},
        {true, A::Cancel, L"/d/a.pdf", {}, false, 0},
        {true, A::Save, L"/d/a.pdf", {}, true, 1},
        {true, A::Save, L"", std::wstring(L"/d/new.pdf"), true, 1},
        {true, A::Save, L"", std::nullopt, false, 0},
    };
    for (const Case& c : cases) {
        SavingDocument doc;
        if (*c.path) doc.SetPathName(c.path);
        doc.SetModified(c.modified);
        // The prompts capture the row by reference, which is valid because the row outlives the
        // document made for it.
        doc.SetSavePrompt([&](Document&) { return c.answer; });
        doc.SetSaveAsPrompt([&](Document&) { return c.saveAs; });
        EXPECT_EQ(doc.SaveModified(), c.mayClose);
        EXPECT_EQ(doc.saved.size(), c.saves);
        if (c.saves) {
            EXPECT_FALSE(doc.IsModified());
        }
    }
    SavingDocument unasked;
    unasked.SetModified();
    EXPECT_FALSE(unasked.SaveModified());  // no prompt installed: never lose changes silently
}

TEST(Document, TheSaveCommandsReachTheDocumentAndAReadOnlyFileAsksForAName)
{
    namespace fs = std::filesystem;
    const ScratchFolder scratch("vx-save-commands");
    const fs::path& folder = scratch.Path();
    const fs::path file = folder / "kept.pdf";
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the save commands look at it.
    std::ofstream(file) << "%PDF";
    SavingDocument doc;
    doc.SetPathName(vx::NativePath::FromPath(file));
    int titles = 0;
    // Installed after the path is set, so the count starts at zero and covers only changes made by
    // the commands below.
    doc.SetTitleObserver([&](Document&) { ++titles; });
    doc.SetSaveAsPrompt([&](Document&) { return vx::NativePath::FromPath(folder / "other.pdf"); });
    EXPECT_TRUE(doc.Commands().Execute({StandardIds::FileSave}));
    EXPECT_EQ(doc.saved, std::vector<std::wstring>{vx::NativePath::FromPath(file)});
    // Saving under the same path changes no title, so the observer must stay quiet.
    EXPECT_EQ(titles, 0);
    // This replaces the whole permission set, leaving the owner read access only.
    fs::permissions(file, fs::perms::owner_read);
    // The owner writes any file when that owner is root.
    const bool readOnly = access(file.c_str(), W_OK) != 0;
    doc.saved.clear();
    EXPECT_TRUE(doc.Commands().Execute({StandardIds::FileSave}));
    // A file that can't be written sends plain Save to the name prompt, which answers other.pdf.
    // When access still allows writing, the save goes to the original path.
    EXPECT_EQ(doc.saved.at(0), readOnly ? vx::NativePath::FromPath(folder / "other.pdf") : vx::NativePath::FromPath(file));
    doc.saved.clear();
    EXPECT_TRUE(doc.Commands().Execute({StandardIds::FileSaveAs}));
    EXPECT_EQ(doc.saved, std::vector<std::wstring>{vx::NativePath::FromPath(folder / "other.pdf")});
    EXPECT_EQ(doc.Title(), L"other.pdf");
    // Only a lower bound is checked, because the rename may already have happened in the read-only
    // step or may happen first in Save As.
    EXPECT_GE(titles, 1);
}

TEST(Document, SaveAsRenamesAndUpdateSkipsTheSender)
{
    // Keeps the hints it receives, so a test can tell both whether and how often a view was
    // notified. Both recorders are declared before the document that holds their addresses, so
    // they are destroyed after it.
    struct Recorder : DocumentViewLink {
        void OnDocumentUpdate(DocumentViewLink*, long hint) override { hints.push_back(hint); }
        std::vector<long> hints;
    } a, b;
    SavingDocument doc;
    doc.SetSaveAsPrompt([](Document&) { return std::wstring(L"/tmp/x/report.pdf"); });
    // An empty path makes DoSave ask the prompt for a name, and the title then becomes the file
    // name part of the answer.
    EXPECT_TRUE(doc.DoSave(L""));
    EXPECT_EQ(doc.Title(), L"report.pdf");
    doc.AddView(&a);
    doc.AddView(&b);
    // Adding the same view again must not let it hear its own update: the sender is skipped
    // however often it was added.
    doc.AddView(&a);
    doc.UpdateAllViews(&a, 4);
    EXPECT_TRUE(a.hints.empty());
    EXPECT_EQ(b.hints, std::vector<long>{4});
}

}  // namespace
