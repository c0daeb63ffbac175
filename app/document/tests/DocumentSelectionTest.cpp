// A document's selection through the "ZevaDori" entries: servers found by type, the old server told
// before the new one, the type falling back to the active tool's server, copying only on an exact
// yes; and the argument checks of the entries that open and copy.
#include <string>
#include <vector>

#include "HeadlessDocuments.h"
#include "ObjectPdf.h"
#include "RaisedCoreCode.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// What the servers were told, in order. This list and the copy answer are globals because a server
// record holds plain function pointers, which cannot capture anything.
std::vector<std::string> gEvents;
ASBool gCanCopy = 1;

Atom AtomOf(const char* name)
{
    return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name);
}

// The letter makes two separate types, each with its own record and atom, and marks the server's
// events.
template <char Name>
struct TestServer {
    static Atom Type() { return AtomOf(Name == 'A' ? "VxTestSelectionA" : "VxTestSelectionB"); }
    // The data must point to a live character, which is read and put into the event. Server A
    // getting '1' with the highlight flag set is noted as "A gets 1 lit".
    static void Note(const char* what, void* data, ASBool highlight)
    {
        gEvents.push_back(std::string(1, Name) + " " + what + " " + *static_cast<const char*>(data) +
                          (highlight ? " lit" : ""));
    }
    static AVSelectionServer Record()
    {
        // Static, so that the address stays the same and valid for the whole run: registration
        // keeps this pointer, and the lookup test expects the same one back.
        static AVSelectionServerRecord record = [] {
            AVSelectionServerRecord r;
            r.GetType = &Type;
            r.GettingSelection = [](AVDoc, void* data, ASBool lit) { Note("gets", data, lit); };
            r.LosingSelection = [](AVDoc, void* data, ASBool lit) { Note("loses", data, lit); };
            r.CanCopy = [](AVDoc, void*) { return gCanCopy; };
            r.Copy = [](AVDoc, void* data) -> ASBool {
                Note("copies", data, 0);
                return 1;
            };
            return r;
        }();
        return &record;
    }
};
using ServerA = TestServer<'A'>;
using ServerB = TestServer<'B'>;

class DocumentSelection : public HeadlessDocuments {
protected:
    static void SetUpTestSuite()
    {
        // The base comes first because registering already goes through the table. It is done once
        // for the suite, as a second server of the same type is refused.
        HeadlessDocuments::SetUpTestSuite();
        for (AVSelectionServer server : {ServerA::Record(), ServerB::Record()})
            VX_ENTRY(gZevaDoriHFT, AVDocRegisterSelectionServer_Internal)(server);
    }
    void SetUp() override
    {
        HeadlessDocuments::SetUp();
        gEvents.clear();
        gCanCopy = 1;
        m_doc = Open(TextPdf("selection.pdf", {"Selection"}));
        ASSERT_TRUE(m_doc);
    }
    void TearDown() override
    {
        // The document is closed while the base's set-up still stands.
        Close(m_doc);
        HeadlessDocuments::TearDown();
    }

    AVDoc Handle() const { return m_doc->Handle(); }

    std::unique_ptr<CVxAVDoc> m_doc;
};

TEST_F(DocumentSelection, ServersAreFoundByTypeAndTheFirstOfATypeStays)
{
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVDocGetSelectionServerByType_Internal)(ServerA::Type()), ServerA::Record());
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVDocGetSelectionServerByType_Internal)(ServerB::Type()), ServerB::Record());
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVDocGetSelectionServerByType_Internal)(AtomOf("VxTestNoServer")), nullptr);
    // A copy with the same type at another address. It is refused with 0 and the lookup keeps the
    // first; being a local, it could not have served beyond this test anyway.
    AVSelectionServerRecord another = *ServerA::Record();
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVDocRegisterSelectionServer_Internal)(&another), 0);
    // A null record is an error that raises, unlike a duplicate type, which merely returns 0.
    EXPECT_EQ(RaisedCode([] { VX_ENTRY(gZevaDoriHFT, AVDocRegisterSelectionServer_Internal)(nullptr); }),
              kVxErrBadParameter);
}

TEST_F(DocumentSelection, ANewSelectionIsGivenOnlyAfterTheOldServerLostItsOwn)
{
    char first = '1', second = '2';
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVDocSetSelection_Internal)(Handle(), ServerA::Type(), &first, 1), 1);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVDocGetSelectionType_Internal)(Handle()), ServerA::Type());
    VX_ENTRY(gZevaDoriHFT, AVDocSetSelection_Internal)(Handle(), ServerB::Type(), &second, 0);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVDocGetSelection_Internal)(Handle()), &second);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVDocGetSelectionType_Internal)(Handle()), ServerB::Type());

    // Clearing twice succeeds twice, but the list below shows just one loss: with no selection
    // left, no server is told.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVDocClearSelection_Internal)(Handle(), 1), 1);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVDocClearSelection_Internal)(Handle(), 1), 1) << "nothing left to clear";
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVDocGetSelection_Internal)(Handle()), nullptr);
    // The highlight flag is that of the call behind the event. A loses its selection unlit because
    // B's was set with 0, and B loses its own lit because the clearing passed 1.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"A gets 1 lit", "A loses 1", "B gets 2", "B loses 2 lit"}));
}

TEST_F(DocumentSelection, WithoutASelectionTheTypeIsTheActiveToolsServers)
{
    // With neither a selection nor an active tool there is no type to report.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVDocGetSelectionType_Internal)(Handle()), kNoAtom);
    AVToolRecord tool;
    tool.GetType = [](AVTool) { return AtomOf("VxTestTool"); };
    tool.GetSelectionServer = [](AVTool, AVDoc) { return ServerB::Record(); };
    VX_ENTRY(gZevaDoriHFT, AVDocSetActiveTool_Internal)(Handle(), &tool, 0);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVDocGetSelectionType_Internal)(Handle()), ServerB::Type());

    // A selection whose type has no server keeps its data but has no type of its own.
    char data = 'x';
    // The fallback holds for copying too: B, the tool's server, is handed the data 'x' although
    // the selection was set under another type. Setting it told no server, so the copy is the sole
    // event.
    VX_ENTRY(gZevaDoriHFT, AVDocSetSelection_Internal)(Handle(), AtomOf("VxTestNoServer"), &data, 0);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVDocGetSelectionType_Internal)(Handle()), ServerB::Type());
    VX_ENTRY(gZevaDoriHFT, AVDocCopySelection_Internal)(Handle());
    EXPECT_EQ(gEvents, std::vector<std::string>{"B copies x"});
    // The tool record is a local, so the document must let go of it before the test returns.
    VX_ENTRY(gZevaDoriHFT, AVDocSetActiveTool_Internal)(Handle(), nullptr, 0);
}

TEST_F(DocumentSelection, CopyRunsOnlyWhenTheServerSaysExactlyYes)
{
    // With nothing selected the copy does nothing; an event from it would show up in the final
    // list.
    VX_ENTRY(gZevaDoriHFT, AVDocCopySelection_Internal)(Handle());
    char data = 'c';
    VX_ENTRY(gZevaDoriHFT, AVDocSetSelection_Internal)(Handle(), ServerA::Type(), &data, 0);
    // 2 is the telling case: it is not zero and would pass a plain truth test, yet only 1 may
    // start the copy. Three answers therefore leave one "copies" event.
    for (ASBool answer : {0, 2, 1}) {
        gCanCopy = answer;
        VX_ENTRY(gZevaDoriHFT, AVDocCopySelection_Internal)(Handle());
    }
    EXPECT_EQ(gEvents, (std::vector<std::string>{"A gets c", "A copies c"}));
}

TEST_F(DocumentSelection, EntriesRefuseANullDocumentOrAMisfitRecordAndFindTheOpenOnes)
{
    EXPECT_EQ(RaisedCode([] { VX_ENTRY(gZevaDoriHFT, AVDocGetSelection_Internal)(nullptr); }), kVxErrBadParameter);
    EXPECT_EQ(RaisedCode([] { VX_ENTRY(gZevaDoriHFT, AVDocClearSelection_Internal)(nullptr, 0); }), kVxErrBadParameter);
    EXPECT_EQ(RaisedCode([] { VX_ENTRY(gZevaDoriHFT, AVDocSetActiveTool_Internal)(nullptr, nullptr, 0); }),
              kVxErrBadParameter);
    DocOpenParamsRecord params;
    // A size that does not fit the record, which the entry must refuse before it opens anything.
    params.size = 91;
    const auto open = VX_ENTRY(gZevaDoriHFT, AVDocOpenFromPDDocWithParams_Internal);
    EXPECT_EQ(RaisedCode([&] { open(m_doc->GetPDDoc(), nullptr, &params); }), kVxErrBadParameter);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVDocFromPDDoc_Internal)(m_doc->GetPDDoc()), Handle());
    // A document made in the core alone has no AVDoc, so the lookup gives null. The test created
    // it and has to close it.
    const PDDoc alone = VX_ENTRY(gPDModelHFT, PDModel_DocCreate)();
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVDocFromPDDoc_Internal)(alone), nullptr);
    VX_ENTRY(gPDModelHFT, PDModel_DocClose)(alone);
}

TEST_F(DocumentSelection, TheCommonCopyOfAnAnnotationTakesItsCommonEntriesOnly)
{
    const std::string path = PathOf("annotated.pdf");
    ASSERT_TRUE(ObjectPdf::Write(path, {"<< /Type /Catalog /Pages 2 0 R >>",
                                        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Annots [4 0 R] >>",
                                        "<< /Type /Annot /Subtype /Text /Rect [10 10 30 30] /T (Ann) /C [1 0 0]"
                                        " /Contents (private) /Popup 5 0 R /P 3 0 R >>",
                                        "<< /Type /Annot /Subtype /Popup /Rect [40 40 90 90] /Parent 4 0 R >>"}));
    std::unique_ptr<CVxAVDoc> source = Open(path);
    ASSERT_TRUE(source);
    const PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(source->GetPDDoc(), 0);
    // The annotation is used after its page has been released, so the source document stays open
    // until the end of the test.
    const PDAnnot annot = VX_ENTRY(gPDModelHFT, PDModel_PageGetAnnot)(page, 0);
    VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);

    const PDAnnot copy =
        VX_ENTRY(gZevaDoriHFT, AVDocCopyAnnotCommon_Internal)(source->Handle(), annot, Handle());
    ASSERT_TRUE(VX_ENTRY(gPDModelHFT, PDModel_AnnotIsValid)(copy));
    const CosObj dict = VX_ENTRY(gPDModelHFT, PDModel_AnnotGetCosObj)(copy);
    // The copy must belong to the target document, not to the one it was taken from.
    EXPECT_EQ(VX_ENTRY(gCOSHFT, COS_ObjGetDoc)(dict), VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(m_doc->GetPDDoc()));
    const auto known = VX_ENTRY(gCOSHFT, COS_DictKnown);
    for (const char* key : {"Type", "Subtype", "Rect", "T", "C"}) EXPECT_TRUE(known(dict, AtomOf(key))) << key;
    // /Popup and /P refer to objects of the source file, which would mean nothing in the target.
    // The note's own text is not carried over either.
    for (const char* key : {"Contents", "Popup", "P"}) EXPECT_FALSE(known(dict, AtomOf(key))) << key;

    // No handler of the test's making copies a text annotation: the handler's copy is the null one.
    EXPECT_FALSE(VX_ENTRY(gPDModelHFT, PDModel_AnnotIsValid)(
        VX_ENTRY(gZevaDoriHFT, AVDocCopyAnnot_Internal)(source->Handle(), annot, Handle())));
    // Checks that a null source raises at all, not which code it raises.
    EXPECT_NE(RaisedCode([&] { VX_ENTRY(gZevaDoriHFT, AVDocCopyAnnotCommon_Internal)(nullptr, annot, Handle()); }), 0);
    Close(source);
}

}  // namespace
