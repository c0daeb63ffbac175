/*
 * Starts the core once per process and feeds it one PDF at a time through its function tables. Run
 * writes the bytes to a file, opens it, and takes the document through reading, outline walk,
 * insertion and saving before closing it. These steps share the table cells looked up in the
 * constructor, and a core error in one leaves the next to run on the same document.
 */
#include "CoreFuzzSession.h"

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "CVxException.h"
#include "RegistryStore.h"
#include "VxCoreStartup.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/PageContentTable.h"

extern "C" {
ASInt32 InitializeApp(VxCoreStartupRecord* record);
HFT ProvideCoreHFT2(void);
}

namespace {
// Runs one step; a core error ends only that step, as it would in the program.
template <class Step>
void Try(Step step)
{
    try {
        step();
    } catch (CVxException*) {
        // Hostile input is expected to raise; only a crash or a leak is a finding.
    }
}

HFTCell Lookup(HFTCell core, const char* name)
{
    HFTCell cell;
    cell.table = VX_ENTRY(core, Core_GetHFT)(VX_ENTRY(core, Core_AtomFromString)(name), &cell.version);
    return cell;
}

constexpr ASInt32 kAfterLast = -2;

// A walk longer than this has looped: each item is an object of its own, and MuPDF cannot keep
// more objects than this in the memory it may use (an entry of its cross-reference takes 40 bytes).
constexpr size_t kMostItems = (size_t{CoreFuzzSession::kMemoryLimitMB} << 20) / 40;
}  // namespace

CoreFuzzSession& CoreFuzzSession::Get()
{
    // Built on the first input, so the core's state carries over from one input to the next.
    static CoreFuzzSession session;
    return session;
}

// m_folder is declared before both paths, so it exists when they ask for its path.
CoreFuzzSession::CoreFuzzSession()
    : m_input(m_folder.Path() + "/input.pdf"), m_output(m_folder.Path() + "/output.pdf")
{
    setenv("XDG_CONFIG_HOME", m_folder.Path().c_str(), 1);
    setenv("VELOX_REGISTRY_DIR", m_folder.Path().c_str(), 1);
    // Stored before InitializeApp, so the limit is in place when the core starts.
    vx::RegistryStore(vx::RegistryRoot::CurrentUser)
        .SetValue(L"SOFTWARE\\Velox\\Zenit\\9.0\\Settings", L"MemoryLimitMB", vx::RegistryValue::FromDWord(kMemoryLimitMB));
    VxCoreStartupRecord record;
    record.major = 9;
    if (InitializeApp(&record) != 1) std::abort();
    // First, because Lookup calls through this table to find the others.
    m_core.table = ProvideCoreHFT2();
    m_core.version = 0x60000;
    m_as = Lookup(m_core, "AS");
    m_pdModel = Lookup(m_core, "PDModel");
    m_pageContent = Lookup(m_core, "PageContent");
}

// The caller gives the result back through ReleasePathName once the call that used it has ended,
// whether or not it raised.
ASPathName CoreFuzzSession::PathName(const std::string& path)
{
    ASFileSys fileSys = VX_ENTRY(m_as, AS_GetDefaultFileSys)();
    return VX_ENTRY(m_as, AS_FileSysCreatePathName)(fileSys, VX_ENTRY(m_core, Core_AtomFromString)("Cstring"),
                                                    path.c_str(), nullptr);
}

void CoreFuzzSession::ReleasePathName(ASPathName pathName)
{
    VX_ENTRY(m_as, AS_FileSysReleasePathName)(VX_ENTRY(m_as, AS_GetDefaultFileSys)(), pathName);
}

void CoreFuzzSession::Run(const uint8_t* data, size_t size)
{
    {
        // The inner block closes the file, and so flushes it, before the core opens it.
        std::ofstream out(m_input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    PDDoc doc = nullptr;
    ASPathName input = PathName(m_input);
    Try([&] { doc = VX_ENTRY(m_pdModel, PDModel_DocOpen)(input, VX_ENTRY(m_as, AS_GetDefaultFileSys)(), nullptr, 1); });
    ReleasePathName(input);
    // An open that raised leaves doc null, so there is nothing to walk or close.
    if (!doc) return;
    Try([&] { ReadPages(doc); });
    Try([&] { WalkOutline(doc); });
    Try([&] { InsertInto(doc); });
    Try([&] { Save(doc); });
    Try([&] { VX_ENTRY(m_pdModel, PDModel_DocClose)(doc); });
}

void CoreFuzzSession::ReadPages(PDDoc doc)
{
    ASInt32 count = VX_ENTRY(m_pdModel, PDModel_DocGetNumPages)(doc);
    for (ASInt32 i = 0; i < count && i < kPagesRead; ++i) {
        PDPage page = nullptr;
        Try([&] { page = VX_ENTRY(m_pdModel, PDModel_DocAcquirePage)(doc, i); });
        if (!page) continue;
        Try([&] { DrawPage(page); });
        Try([&] { ReadText(page); });
        // Reached even when drawing or reading raised, so each page acquired is released.
        VX_ENTRY(m_pdModel, PDModel_PageRelease)(page);
    }
}

// A small view of the page, flipped as the program shows it (y down).
void CoreFuzzSession::DrawPage(PDPage page)
{
    constexpr int kSide = 128;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
    cairo_t* dc = cairo_create(surface);
    // Maps x to 0.2x and y to 128 - 0.2y: the page's origin lands at the bottom left (0, 128), and
    // y = 640 reaches the top edge.
    const ASDoubleMatrix matrix{0.2, 0, 0, -0.2, 0, kSide};
    // Caught here so that the context and surface are destroyed after a failed drawing too.
    Try([&] {
        VX_ENTRY(m_pdModel, PDModel_PageDrawToWindow)(page, nullptr, dc, nullptr, &matrix, nullptr, nullptr, nullptr);
    });
    cairo_destroy(dc);
    cairo_surface_destroy(surface);
}

void CoreFuzzSession::ReadText(PDPage page)
{
    PDPageText text = VX_ENTRY(m_pageContent, PageContent_GetPageText)(page);
    ASInt32 lines = VX_ENTRY(m_pageContent, PageContent_GetLineCount)(text);
    for (ASInt32 l = 0; l < lines; ++l) {
        PDTextLine line = VX_ENTRY(m_pageContent, PageContent_GetLine)(text, l);
        ASInt32 words = VX_ENTRY(m_pageContent, PageContent_GetLineWordCount)(line);
        for (ASInt32 w = 0; w < words; ++w) {
            wchar_t buffer[64];
            PDWord word = VX_ENTRY(m_pageContent, PageContent_GetLineWord)(line, w);
            VX_ENTRY(m_pageContent, PageContent_GetWordText)(word, 0, -1, buffer, 64);
        }
    }
}

// Depth first, as the program's bookmark pane reads it; a walk that does not end is a fault.
void CoreFuzzSession::WalkOutline(PDDoc doc)
{
    // A stack of its own instead of recursion, so a deeply nested outline cannot exhaust the call
    // stack.
    std::vector<PDBookmark> pending{VX_ENTRY(m_pdModel, PDModel_DocGetBookmarkRoot)(doc)};
    size_t walked = 0;
    while (!pending.empty()) {
        PDBookmark item = pending.back();
        pending.pop_back();
        if (!VX_ENTRY(m_pdModel, PDModel_BookmarkIsValid)(item)) continue;
        // With the 64 MB limit, 67108864 / 40 gives 1677721 valid items before the walk counts as
        // endless.
        if (++walked > kMostItems) {
            std::fprintf(stderr, "the outline walk does not end\n");
            std::abort();
        }
        Try([&] { VX_ENTRY(m_pdModel, PDModel_BookmarkGetAction)(item); });
        // The sibling goes in first, so the child is popped first and its subtree ends before the
        // sibling's turn.
        Try([&] { pending.push_back(VX_ENTRY(m_pdModel, PDModel_BookmarkGetNext)(item)); });
        Try([&] { pending.push_back(VX_ENTRY(m_pdModel, PDModel_BookmarkGetFirstChild)(item)); });
    }
}

// The pages with everything that leads to them, as "Insert Pages" copies them.
void CoreFuzzSession::InsertInto(PDDoc source)
{
    // Read before the target exists, so an error here leaves no second document open.
    ASInt32 count = VX_ENTRY(m_pdModel, PDModel_DocGetNumPages)(source);
    PDDoc target = VX_ENTRY(m_pdModel, PDModel_DocCreate)();
    Try([&] {
        VX_ENTRY(m_pdModel, PDModel_DocInsertPages)
        (target, kAfterLast, source, 0, count < kPagesRead ? count : kPagesRead, kPDInsertAll, nullptr, nullptr);
    });
    VX_ENTRY(m_pdModel, PDModel_DocClose)(target);
}

void CoreFuzzSession::Save(PDDoc doc)
{
    ASPathName output = PathName(m_output);
    // Caught here so that the name is released and the file removed however the save ended.
    Try([&] {
        VX_ENTRY(m_pdModel, PDModel_DocSave)(doc, kPDSaveFull | kPDSaveCopy, output, VX_ENTRY(m_as, AS_GetDefaultFileSys)(),
                                             nullptr, nullptr);
    });
    ReleasePathName(output);
    std::remove(m_output.c_str());
}
