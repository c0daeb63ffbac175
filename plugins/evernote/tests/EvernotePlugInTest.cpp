// The Evernote plug-in library loaded over the real core and the host's tables, with the stand-in
// for Evernote's tool installed: what the tool receives for a whole document, a text selection
// and an image selection, and what the output pane shows.
#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "EvernoteStandIn.h"
#include "FileBytes.h"
#include "Files/CQzFilePath.h"
#include "Files/QzTempFolder.h"
#include "HeadlessDocuments.h"
#include "host/HostApplication.h"
#include "NativePath.h"
#include "ObjectPdf.h"
#include "Pdf/CQzXImage.h"
#include "PlugInLibrary.h"
#include "ScratchRegistry.h"
#include "TestPaths.h"
#include "Converters/CASText2CT.h"
#include "Registry/QzPreferenceText.h"
#include "VxPlugin.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// Slot numbers of the plug-in's table: they count from 1 because slot 0 is empty, so the third
// entry, EvernoteSendPDFProc, is slot 3.
constexpr int kSendText = 1, kSendImage = 2, kSendPDF = 3, kIsAvailable = 4;
const std::string kSent = "The content was sent to Evernote.";
const std::string kFailed = "The content cannot be sent to Evernote.";

// Filled by TestAddRow in place of the real output pane, and emptied before each test.
std::vector<std::string> gRows;
// The answer TestConfirm gives. SetUp puts it back to 1, so a refusal happens only where a test
// sets 0.
ASBool gConfirm = 1;

// The pointer only has to be non-null; TestAddRow ignores it and appends to gRows directly.
void* TestOutputBar() { return &gRows; }
void TestAddRow(void*, ASText text, ASInt32)
{
    const CASText2CT wide(text);
    gRows.push_back(vx::NativePath::ToBytes(wide.Get()));
}
ASBool TestConfirm(ASText) { return gConfirm; }

// The host's save failing: by raising, or by returning with the document still changed.
bool gSaveRaises = false;
// When gSaveRaises is set the error leaves through the core. Otherwise it returns 1 without having
// saved, so success can be told only from the document, which is still changed.
ASBool FailingSave(AVDoc)
{
    if (gSaveRaises) VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrGeneral, __FILE__, __LINE__, "AVDocDoSave_Internal");
    return 1;
}

// The front document's progress as the plug-in drives it: the values set, and whether it runs.
struct ProgressSeen {
    // False again only once endOperation has followed beginOperation, which is how a test sees
    // that the progress was ended.
    bool running = false;
    std::vector<ASInt32> values;
} gProgress;
ProgressMonitorProcs* TestProgressMonitor(void** clientData)
{
    // One static record is handed out at every call. Its lambdas capture nothing, so they convert
    // to plain function pointers, and they write to gProgress, which is why null client data is
    // enough.
    static ProgressMonitorProcs procs = [] {
        ProgressMonitorProcs p;
        p.beginOperation = [](void*) { gProgress.running = true; };
        p.endOperation = [](void*) { gProgress.running = false; };
        p.setCurrValue = [](ASInt32 value, void*) { gProgress.values.push_back(value); };
        return p;
    }();
    *clientData = nullptr;
    return &procs;
}

Atom AtomOf(const char* name) { return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name); }

// Only the type is filled in, which is what the host needs here to match a selection with its
// server.
AVSelectionServer ServerOf(Atom (*type)())
{
    auto* record = new AVSelectionServerRecord;
    record->GetType = type;
    return record;
}

// Fetched by name from the core at each call, as another module would reach it.
HFT EvernoteTable()
{
    ASUns32 version = 0;
    return VX_ENTRY(gCoreHFT, Core_GetHFT)(AtomOf("Evernote"), &version);
}

// Table entries are untyped, so the cast must restore the declared signature. This one fits the
// sending slots; kIsAvailable returns a value and is called through its own cast.
void Call(int slot) { reinterpret_cast<void (*)()>(EvernoteTable()[slot])(); }

// Low byte first and nothing in front: "H" (U+0048) becomes the bytes 48 00.
std::string Utf16Le(const std::u16string& text)
{
    std::string bytes;
    for (char16_t c : text) bytes += {char(c & 0xff), char(c >> 8)};
    return bytes;
}

// One page: "Hello Evernote" on its first line and a 40 x 20 RGB image drawn 144 x 72 at (100, 500).
void WriteClippingPdf(const std::string& path)
{
    // The matrix stretches the unit square to x 100 to 244 and y 500 to 572. The text's baseline
    // is at y 700, well above it, so each can be selected without the other.
    const std::string contents = "q 144 0 0 72 100 500 cm /Im0 Do Q\nBT /F1 24 Tf 72 700 Td (Hello Evernote) Tj ET\n";
    // The references count the objects from 1 in list order: the page is 3, its contents 4, the
    // font 5 and the image 6. The image data is uncompressed, 40 * 20 * 3 = 2400 bytes.
    ObjectPdf::Write(path, {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font "
                            "<< /F1 5 0 R >> /XObject << /Im0 6 0 R >> >> >>",
                            ObjectPdf::Stream("", contents),
                            "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
                            ObjectPdf::Stream("/Type /XObject /Subtype /Image /Width 40 /Height 20 /ColorSpace /DeviceRGB "
                                              "/BitsPerComponent 8",
                                              std::string(40 * 20 * 3, '\x80'))});
}

// The library and its entry points are static and shared by the suite. The document, page and text
// belong to one test and are released in TearDown.
class EvernotePlugIn : public HeadlessDocuments {
protected:
    static void SetUpTestSuite()
    {
        s_registry = new ScratchRegistry;
        EvernoteStandIn::Register();
        HeadlessDocuments::SetUpTestSuite();
        HFT host = gZevaDoriHFT.table;
        host[AVAppGetOutputBar_Internal_Slot] = reinterpret_cast<HFTEntry>(&TestOutputBar);
        host[AVOutputBarAddRowWithASText_Internal_Slot] = reinterpret_cast<HFTEntry>(&TestAddRow);
        host[AVAlertConfirmW_Internal_Slot] = reinterpret_cast<HFTEntry>(&TestConfirm);
        host[AVAppGetDocProgressMonitor_Internal_Slot] = reinterpret_cast<HFTEntry>(&TestProgressMonitor);
        // The unary plus turns each lambda into a plain function pointer, giving the braced list a
        // single element type.
        for (Atom (*type)() : {+[] { return AtomOf("Text"); }, +[] { return AtomOf("Image"); }})
            VX_ENTRY(gZevaDoriHFT, AVDocRegisterSelectionServer_Internal)(ServerOf(type));
        LoadPlugIn();
    }

    // Goes through the start-up calls in order: handshake, export, import, init. The first one
    // that declines ends the function, so no later stage runs on a plug-in that is not ready.
    static void LoadPlugIn()
    {
        PluginRecord record;
        s_library = OpenPlugInLibrary(vxtest::BuildPath(VPEVERNOTE_PATH).c_str(), record);
        ASSERT_NE(s_library, nullptr) << dlerror();
        s_plugin = record.procedures;
        ASSERT_EQ(s_plugin.handshake(), 1);
        ASSERT_EQ(s_plugin.exportHFTs(), 1);
        ASSERT_EQ(s_plugin.importHFTs(), 1);
        ASSERT_EQ(s_plugin.init(), 1);
    }

    static void TearDownTestSuite()
    {
        // The check covers a suite whose library did not open: s_plugin was then never assigned.
        if (s_plugin.unload) s_plugin.unload();
        delete s_registry;
    }

    void SetUp() override
    {
        HeadlessDocuments::SetUp();
        gRows.clear();
        gConfirm = 1;
    }

    void TearDown() override
    {
        if (m_doc) {
            // Things go in the reverse order of their making: the selection before the text it
            // refers to, the text before its page, and the page before the document.
            VX_ENTRY(gZevaDoriHFT, AVDocClearSelection_Internal)(m_doc->Handle(), 0);
            if (m_text) VX_ENTRY(gPDModelHFT, PDModel_PDTextDestroy)(m_text);
            if (m_page) VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(m_page);
            // The host application must not keep the handle of a document about to be closed.
            TheDocument(nullptr);
            Close(m_doc);
        }
        HeadlessDocuments::TearDown();
    }

    void OpenActive(const std::string& path)
    {
        m_doc = Open(path);
        ASSERT_TRUE(m_doc);
        TheDocument(m_doc->Handle());
    }
    static void TheDocument(AVDoc doc) { TheHostApplication().frontDocument = doc; }

    // The words of the first line of page 1 become the document's text selection.
    void SelectFirstLine() { SelectText({{0, 1, 0, -1, 0}}); }

    // The text object is made on page index 0 even when the ranges name other pages. A range's
    // last value is its page index, so {0, 0, 0, -1, 2} lies on the third page.
    void SelectText(const std::vector<PDTextRange>& ranges)
    {
        PDDoc pdDoc = VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(m_doc->Handle());
        // Page and text are kept in members because the selection goes on using them until
        // TearDown.
        m_page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(pdDoc, 0);
        m_text = VX_ENTRY(gPDModelHFT, PDModel_PDTextNew)(m_page);
        VX_ENTRY(gPDModelHFT, PDModel_PDTextSelectRects)(m_text, ranges.data(), static_cast<ASInt32>(ranges.size()));
        VX_ENTRY(gZevaDoriHFT, AVDocSetSelection_Internal)(m_doc->Handle(), AtomOf("Text"), m_text, 0);
    }

    EvernoteStandIn m_tool;
    std::unique_ptr<CVxAVDoc> m_doc;
    PDPage m_page = nullptr;
    PDText m_text = nullptr;
    static inline ScratchRegistry* s_registry = nullptr;
    static inline void* s_library = nullptr;
    static inline PIProcedureBlock s_plugin;
};

}  // namespace

TEST_F(EvernotePlugIn, ExportsOnlyItsEntryPointsAndIsAvailable)
{
    // This is the mangled name of a function the plug-in defines; a null result shows that its
    // symbol is hidden and callers have to use the table.
    EXPECT_EQ(dlsym(s_library, "_Z19EvernoteSendPDFProcv"), nullptr);
    EXPECT_STREQ(VX_ENTRY(gCoreHFT, Core_AtomToString)(s_plugin.getName()), "VELOXZENIT:Evernote");
    EXPECT_TRUE(reinterpret_cast<ASBool (*)()>(EvernoteTable()[kIsAvailable])());

    // What the host reads from the plug-in's cabinet to list it.
    Cab info = VX_ENTRY(gASExtraHFT, ASExtra_CabNew)();
    s_plugin.fillInfoCab(info);
    EXPECT_STREQ(CabGetWideText(info, "PluginName"), L"Evernote");
    EXPECT_STREQ(CabGetWideText(info, "PluginLink"), L"https://evernote.com/");
    EXPECT_EQ(VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(info, "PluginIconID", 0), 1040);
    VX_ENTRY(gASExtraHFT, ASExtra_CabDestroy)(info);
}

TEST_F(EvernotePlugIn, SendsTheWholeDocumentByItsPathExactlyAsNamed)
{
    // A leading dash, blanks, quotes and non-ASCII letters would each be at risk in a shell
    // command line or a lossy conversion. The name has to arrive as one unchanged argument.
    const std::string path = TextPdf("-x \"quoted\" caf\u00E9-\u65E5\u672C.pdf", {"Page"});
    OpenActive(path);
    Call(kSendPDF);
    const std::vector<std::vector<std::string>> expected{{"createNote", "/s", path}, {"showNotes", "/q", "any:"}};
    EXPECT_EQ(m_tool.Runs(), expected);
    EXPECT_EQ(m_tool.Note(1), vxtest::FileBytes(path));
    EXPECT_EQ(gRows, std::vector<std::string>{kSent});
}

TEST_F(EvernotePlugIn, AToolThatFailsShowsTheFailureAndRunsNothingMore)
{
    OpenActive(TextPdf("doc.pdf", {"Page"}));
    // The first run ends with 1, so showNotes must not follow and the single row must be the
    // failure.
    m_tool.ExitWith(1);
    Call(kSendPDF);
    ASSERT_EQ(m_tool.Runs().size(), 1u);
    EXPECT_EQ(m_tool.Runs()[0][0], "createNote");
    EXPECT_EQ(gRows, std::vector<std::string>{kFailed});
}

TEST_F(EvernotePlugIn, AModifiedDocumentIsSentOnlyWhenTheUserAgreesToSaveIt)
{
    OpenActive(TextPdf("doc.pdf", {"Page"}));
    Change(*m_doc);
    // The first send is refused and must leave the log empty, so the two runs counted later belong
    // to the second send alone.
    gConfirm = 0;
    Call(kSendPDF);
    EXPECT_TRUE(m_tool.Runs().empty());
    gConfirm = 1;
    Call(kSendPDF);
    ASSERT_EQ(m_tool.Runs().size(), 2u);
    EXPECT_EQ(TitleOf(*m_doc), "Changed");
    // Comparing the note with the file on disk shows that the save came before the tool read the
    // file.
    EXPECT_EQ(m_tool.Note(1), vxtest::FileBytes(PathOf("doc.pdf")));
}

TEST_F(EvernotePlugIn, ASaveThatFailsBeforeTheSendSendsTheFileAsLastSavedOneLeftUnsavedSendsNothing)
{
    const std::string path = TextPdf("failing.pdf", {"Page"});
    // Read before the change is made, because these are the bytes the tool has to receive when the
    // save raises.
    const std::string saved = vxtest::FileBytes(path);
    OpenActive(path);
    Change(*m_doc);
    HFT host = gZevaDoriHFT.table;
    // The host's table is shared by the whole suite, so the real entry is kept and put back after
    // the loop.
    const HFTEntry save = std::exchange(host[AVDocDoSave_Internal_Slot], reinterpret_cast<HFTEntry>(&FailingSave));
    struct Case {
        bool raises;
        size_t runs;
    };
    // A save that returns with the document still changed (its dialog cancelled) stops the send;
    // one that fails on the way sends what is on disk.
    for (const Case c : {Case{false, 0}, Case{true, 2}}) {
        gSaveRaises = c.raises;
        Call(kSendPDF);
        EXPECT_EQ(m_tool.Runs().size(), c.runs) << c.raises;
    }
    host[AVDocDoSave_Internal_Slot] = save;
    EXPECT_EQ(m_tool.Note(1), saved);
    // One row for two sends: the cancelled one reports neither success nor failure.
    EXPECT_EQ(gRows, std::vector<std::string>{kSent});
    EXPECT_EQ(TitleOf(*m_doc), "Changed") << "the change stays in the document";
}

TEST_F(EvernotePlugIn, SelectedTextArrivesAsUtf16WithoutAByteOrderMark)
{
    WriteClippingPdf(PathOf("clip caf\u00E9.pdf"));
    OpenActive(PathOf("clip caf\u00E9.pdf"));
    SelectFirstLine();

    Call(kSendText);
    const auto runs = m_tool.Runs();
    ASSERT_EQ(runs.size(), 2u);
    // Five arguments: createNote, /s, the file, /i and the title. The size is asserted because the
    // indexes below reach 4.
    ASSERT_EQ(runs[0].size(), 5u);
    EXPECT_EQ(runs[0][3], "/i");
    EXPECT_EQ(runs[0][4], "Clipped from clip caf\u00E9.pdf");
    EXPECT_EQ(std::filesystem::path(runs[0][2]).extension(), ".txt");
    // The selected text ends with a blank after its last word: 15 characters, so 30 bytes.
    EXPECT_EQ(m_tool.Note(1), Utf16Le(u"Hello Evernote "));
    EXPECT_EQ(gRows, std::vector<std::string>{kSent});
}

TEST_F(EvernotePlugIn, ASelectionNamingItsPagesInAnyOrderSendsEveryPageAndEndsItsProgress)
{
    OpenActive(TextPdf("three.pdf", {"First", "Second", "Third"}));
    gProgress = {};
    // The third page is named before the first, and the second not at all.
    SelectText({{0, 0, 0, -1, 2}, {0, 0, 0, -1, 0}});

    Call(kSendText);
    ASSERT_EQ(m_tool.Runs().size(), 2u);
    const std::string note = m_tool.Note(1);
    EXPECT_NE(note.find(Utf16Le(u"First")), std::string::npos);
    EXPECT_EQ(note.find(Utf16Le(u"Second")), std::string::npos) << "a page no range names is not read";
    EXPECT_NE(note.find(Utf16Le(u"Third")), std::string::npos);
    // The values are page numbers counted from 1 in rising order, although the ranges named page 3
    // first; the skipped page 2 gives no step.
    EXPECT_EQ(gProgress.values, (std::vector<ASInt32>{1, 3}));
    EXPECT_FALSE(gProgress.running);
}

TEST_F(EvernotePlugIn, WithoutASelectionNothingIsSent)
{
    OpenActive(TextPdf("plain.pdf", {"Page"}));
    constexpr int kSendObject = 5;
    for (int slot : {kSendText, kSendImage, kSendObject}) {
        Call(slot);
        EXPECT_TRUE(m_tool.Runs().empty()) << slot;
    }
    // A missing selection is no failure either: no row appears.
    EXPECT_TRUE(gRows.empty());
}

TEST_F(EvernotePlugIn, AClipIsANewFileBesideWhateverStandsAtItsName)
{
    std::string folder;
    ASSERT_TRUE(QzPrivateTempFolder(folder));
    const std::filesystem::path taken = folder + "linked.txt", target = PathOf("target.txt");
    // Leftovers of an earlier run would shift the number: with linked1.txt still there the clip
    // would become linked2.txt.
    for (const char* name : {"linked.txt", "linked1.txt"}) std::filesystem::remove(folder + name);
    // The link points at a file that does not exist. An existence check that follows links would
    // call the name free, and a plain creating open would then make target.txt.
    std::filesystem::create_symlink(target, taken);
    WriteClippingPdf(PathOf("linked.pdf"));
    OpenActive(PathOf("linked.pdf"));
    SelectFirstLine();

    Call(kSendText);
    const auto runs = m_tool.Runs();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(std::filesystem::path(runs[0][2]).filename(), "linked1.txt");
    EXPECT_EQ(m_tool.Note(1), Utf16Le(u"Hello Evernote "));
    EXPECT_FALSE(std::filesystem::exists(target)) << "nothing is written through a link";
    // These stand in the user's temporary folder, not in the test's own, so they are removed by
    // hand.
    std::filesystem::remove(taken);
    std::filesystem::remove(runs[0][2]);
}

TEST_F(EvernotePlugIn, ASelectedImageArrivesAsADecodableJpeg)
{
    WriteClippingPdf(PathOf("image.pdf"));
    OpenActive(PathOf("image.pdf"));
    PDDoc pdDoc = VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(m_doc->Handle());
    PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(pdDoc, 0);
    PDImageSelection selection = VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionNew)(page);
    // The middle of the drawn image: 100 + 144 / 2 = 172 and 500 + 72 / 2 = 536.
    const ASDoublePoint onImage{172, 536};
    ASSERT_TRUE(VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionSelectInRect)(selection, &onImage, 0));
    VX_ENTRY(gZevaDoriHFT, AVDocSetSelection_Internal)(m_doc->Handle(), AtomOf("Image"), selection, 0);

    Call(kSendImage);
    const auto runs = m_tool.Runs();
    ASSERT_EQ(runs.size(), 2u);
    ASSERT_EQ(runs[0].size(), 5u);
    EXPECT_EQ(runs[0][4], "Clipped from image.pdf");
    const std::string jpeg = m_tool.Note(1);
    ASSERT_GE(jpeg.size(), 3u);
    // The three bytes every JPEG file begins with.
    EXPECT_EQ(jpeg.substr(0, 3), "\xFF\xD8\xFF");
    const auto image = CreateCxImageFromFile(CQzFilePath(vx::NativePath::FromBytes(runs[0][2]).c_str()));
    ASSERT_TRUE(image);
    // The image is 40 x 20 and drawn 144 x 72, so a quarter turn on the way would make it taller
    // than wide.
    EXPECT_GT(image->GetWidth(), image->GetHeight());

    // The selection is cleared before its object is destroyed. This test's page and selection are
    // locals that TearDown does not know of.
    VX_ENTRY(gZevaDoriHFT, AVDocClearSelection_Internal)(m_doc->Handle(), 0);
    VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionDestroy)(selection);
    VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);
}
