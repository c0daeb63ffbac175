/*
 * Registers a global gtest environment that runs one host session over a scratch folder for the
 * whole test program and puts plain functions into the document and page-view slots of the
 * "ZevaDori" table. Document writes a small PDF and hands it to Open, which opens it through the
 * core's tables and adds it to gDocuments. The handle returned is the entry's place in that list,
 * and the table functions turn it back into a core document or a page view. Scratch, Preferences
 * and Open need SetUp to have run.
 */
#include "HostDocumentsEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "host/CVxAVKnownFolders.h"
#include "host/HostApplication.h"
#include "host/HostSession.h"
#include "NativePath.h"
#include "ObjectPdf.h"
#include "ScratchHome.h"
#include "services/ServiceEntryInstall.h"
#include "VxTableCells.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace hostdocs {

namespace {

// The list owns pdDoc until TearDown closes it. The path is the one given to Open and does not
// follow a later save under another name.
struct OpenDocument {
    PDDoc pdDoc;
    std::string path;
};

constexpr int kMajor = 9;
ScratchHome* gScratch = nullptr;
HostSession* gSession = nullptr;
std::vector<OpenDocument> gDocuments;
// Set by hand through SetOpenDocumentCount and independent of the size of gDocuments; it keeps its
// value from one test to the next.
ASInt32 gOpenCount = 1;

// Viewer documents are 1-based indexes into the list.
PDDoc GetPDDoc(AVDoc doc)
{
    // Handle 1 is gDocuments[0]; a null handle is index 0 and gives null, as does an index past
    // the end.
    const auto index = reinterpret_cast<uintptr_t>(doc);
    return index >= 1 && index <= gDocuments.size() ? gDocuments[index - 1].pdDoc : nullptr;
}

ASInt32 GetNumDocs()
{
    return gOpenCount;
}

// A page view is its document's index moved up.
constexpr uintptr_t kPageViewBase = 0x1000;

AVPageView GetPageView(AVDoc doc)
{
    // Handle 3 becomes view 0x1003. The check keeps a null document from turning into the non-null
    // view 0x1000.
    return GetPDDoc(doc) ? reinterpret_cast<AVPageView>(reinterpret_cast<uintptr_t>(doc) + kPageViewBase) : nullptr;
}

AVDoc PageViewGetAVDoc(AVPageView view)
{
    // Takes only views that GetPageView made: 0x1003 gives back handle 3.
    return reinterpret_cast<AVDoc>(reinterpret_cast<uintptr_t>(view) - kPageViewBase);
}

AVDoc FromPDDoc(PDDoc pdDoc)
{
    // The i + 1 keeps the first document's handle apart from the null that means not found.
    for (size_t i = 0; i < gDocuments.size(); ++i)
        if (gDocuments[i].pdDoc == pdDoc) return reinterpret_cast<AVDoc>(i + 1);
    return nullptr;
}

// What the host asks of the page views and the main window beyond the documents: a view that is
// upright, selects nothing, has no active tool and lets every change pass; no full screen.
ASBool BeginFullScreen(const AVColorValue*) { return 1; }
void EndFullScreen() {}
ASBool IsFullScreen() { return 0; }
void PerformAction(AVDoc, PDAction) {}
void ZoomTo(AVPageView, ASInt32, double) {}
void DrawNow(AVPageView) {}
void InvalidateRect(AVPageView, AVDevRect*) {}
void SetLayoutMode(AVPageView, ASInt16) {}
ASInt16 GetViewRotation(AVPageView) { return 0; }
void SetViewRotation(AVPageView, ASInt16) {}
Atom GetSelectionType(AVDoc) { return 0; }
ASBool ClearSelection(AVDoc, ASBool) { return 1; }
AVTool GetActiveTool(AVDoc) { return nullptr; }

template <typename Proc>
void Put(int slot, Proc proc)
{
    // The cast drops the signature, so the compiler cannot tell when a function does not match
    // what callers of the slot expect.
    gZevaDoriHFT.table[slot] = reinterpret_cast<HFTEntry>(proc);
}

class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        gScratch = new ScratchHome;
        InstallServiceEntries();
        gSession = new HostSession;
        // A failed assertion returns from SetUp here, before the preferences are loaded and the
        // slots filled.
        ASSERT_TRUE(gSession->Start(std::getenv("VX_BIN_DIR"))) << gSession->Error();
        TheHostApplication().preferences.Initialize(kMajor);
        // Filled last, so these functions replace whatever the steps above left in the slots.
        Put(AVDocGetPDDoc_Internal_Slot, &GetPDDoc);
        Put(AVAppGetNumDocs_Internal_Slot, &GetNumDocs);
        Put(AVDocGetPageView_Internal_Slot, &GetPageView);
        Put(AVPageViewGetAVDoc_Internal_Slot, &PageViewGetAVDoc);
        Put(AVDocFromPDDoc_Internal_Slot, &FromPDDoc);
        Put(AVAppBeginFullScreen_Internal_Slot, &BeginFullScreen);
        Put(AVAppEndFullScreen_Internal_Slot, &EndFullScreen);
        Put(AVAppIsFullScreen_Internal_Slot, &IsFullScreen);
        Put(AVDocPerformAction_Internal_Slot, &PerformAction);
        Put(AVPageViewZoomTo_Internal_Slot, &ZoomTo);
        Put(AVPageViewDrawNow_Internal_Slot, &DrawNow);
        Put(AVPageViewInvalidateRect_Internal_Slot, &InvalidateRect);
        Put(AVPageViewSetLayoutMode_Internal_Slot, &SetLayoutMode);
        Put(AVPageViewGetViewRotation_Internal_Slot, &GetViewRotation);
        Put(AVPageViewSetViewRotation_Internal_Slot, &SetViewRotation);
        Put(AVDocGetSelectionType_Internal_Slot, &GetSelectionType);
        Put(AVDocClearSelection_Internal_Slot, &ClearSelection);
        Put(AVDocGetActiveTool_Internal_Slot, &GetActiveTool);
    }
    void TearDown() override
    {
        TheHostApplication().preferences.Destroy();
        // Closing goes through the core's table, so it has to come before the session is deleted;
        // the scratch folder with the files goes last.
        for (const OpenDocument& doc : gDocuments) VX_ENTRY(gPDModelHFT, PDModel_DocClose)(doc.pdDoc);
        gDocuments.clear();
        delete gSession;
        delete gScratch;
    }
};
// The initializer registers the environment before main runs; gtest then owns the object, so
// nothing here deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Environment);

}  // namespace

const std::filesystem::path& Scratch()
{
    return gScratch->Path();
}

std::filesystem::path UserFolder()
{
    std::wstring folder;
    CVxAVKnownFolders::FolderPath(kAVCategoryUser, 0, true, folder);
    const std::filesystem::path path = vx::NativePath::ToPath(folder);
    std::filesystem::create_directories(path);
    return path;
}

AVDoc Document(const std::string& name, int pages, const std::string& catalogEntries, const std::string& pageEntries)
{
    const std::string path = (Scratch() / name).string();
    std::string kids;
    // Each kid is the same object 3: two pages give "3 0 R 3 0 R " with a count of 2. The
    // references rely on the list below being numbered 1, 2, 3 in its order.
    for (int i = 0; i < pages; ++i) kids += "3 0 R ";
    EXPECT_TRUE(ObjectPdf::Write(path, {"<< /Type /Catalog /Pages 2 0 R " + catalogEntries + " >>",
                                        "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>",
                                        "<< /Type /Page /Parent 2 0 R " + pageEntries + " >>"}));
    return Open(path);
}

AVDoc Open(const std::string& path)
{
    ASFileSys fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    ASPathName pathName = VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(
        fileSys, VX_ENTRY(gCoreHFT, Core_AtomFromString)("Cstring"), path.c_str(), nullptr);
    PDDoc doc = VX_ENTRY(gPDModelHFT, PDModel_DocOpen)(pathName, fileSys, nullptr, 1);
    // Released whether or not the document opened, so the null return below leaves no path name
    // behind.
    VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, pathName);
    EXPECT_NE(doc, nullptr);
    if (!doc) return nullptr;
    gDocuments.push_back({doc, path});
    // The size after the push is the new entry's 1-based index. Entries are not removed before
    // TearDown, so a handle stays good across tests.
    return reinterpret_cast<AVDoc>(static_cast<uintptr_t>(gDocuments.size()));
}

PDDoc PDDocOf(AVDoc doc)
{
    return GetPDDoc(doc);
}

AVPageView PageViewOf(AVDoc doc)
{
    return GetPageView(doc);
}

Cab Preferences()
{
    return TheHostApplication().preferences.GetCab("kPreferences");
}

std::string PathOf(AVDoc doc)
{
    // For a null document the subtraction wraps to a huge index, and at() throws
    // std::out_of_range.
    return gDocuments.at(reinterpret_cast<uintptr_t>(doc) - 1).path;
}

void SetOpenDocumentCount(ASInt32 count)
{
    gOpenCount = count;
}

}  // namespace hostdocs
