/*
 * Puts counting wrappers between the library and the real core. The constructor binds the core's
 * tables, keeps copies of the cells in the state, then replaces chosen entries and sets up a small
 * host table. A call through a global cell reaches a wrapper, which notes it in the state and
 * passes it on through the kept copy. Calls made here through the kept copies therefore go
 * uncounted. The destructor undoes this in an order that matters.
 */
#include "LibraryCore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

#include "Utilities/QzHostEntries.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/PageContentTable.h"
#include "tables/ZevaDoriSlots.h"

// The cells of this test program.
VX_DEFINE_TABLE_CELLS()

namespace {

// Lives behind a global pointer because table entries are plain functions and get no object passed
// to them.
struct State {
    // The core's own tables, for the entries put in between.
    HFTCell as, asExtra, cos, pdModel, pageContent;
    // Texts, pages, contents and streams are balances that return to zero when the library gives
    // back all it took. Notifications and cleared selections only grow.
    int texts = 0, pages = 0, contents = 0, streams = 0, notifications = 0, cleared = 0;
    std::set<ASInt32> encoded;
    ASErrorCode raiseOnConversion = 0;
    std::string appName = "Velox Zenit";
    std::string language = "EN";
    Cab preferences = nullptr;
    AVDoc frontDoc = nullptr;
    PDDoc frontPDDoc = nullptr;
    Atom selectionType = kNoAtom;
    std::map<Atom, PDAnnotHandler> handlers;
    std::vector<PDDoc> docs;
};
State* gState = nullptr;

State& S() { return *gState; }

ASText Counted(ASText text)
{
    // A null text is not counted, and TextDestroy likewise skips null, so the balance holds for
    // failed calls too.
    if (text) ++S().texts;
    return text;
}
ASText TextNew() { return Counted(VX_ENTRY(S().asExtra, ASExtra_TextNew)()); }
ASText TextFromUnicode(const wchar_t* text, ASInt32 format)
{
    return Counted(VX_ENTRY(S().asExtra, ASExtra_TextFromUnicode)(text, format));
}
ASText TextFromString(const char* text, ASInt32 encoding)
{
    return Counted(VX_ENTRY(S().asExtra, ASExtra_TextFromString)(text, encoding));
}
ASText TextDup(ASText text) { return Counted(VX_ENTRY(S().asExtra, ASExtra_TextDup)(text)); }
ASText DocGetXMPMetadata(PDDoc doc) { return Counted(VX_ENTRY(S().pdModel, PDModel_DocGetXMPMetadata)(doc)); }
void TextDestroy(ASText text)
{
    if (text) --S().texts;
    VX_ENTRY(S().asExtra, ASExtra_TextDestroy)(text);
}

PDPage AcquirePage(PDDoc doc, ASInt32 index)
{
    PDPage page = VX_ENTRY(S().pdModel, PDModel_DocAcquirePage)(doc, index);
    // Counted after the core's call, so a page the core failed to deliver by raising is not in the
    // balance.
    ++S().pages;
    return page;
}
void PageRelease(PDPage page)
{
    VX_ENTRY(S().pdModel, PDModel_PageRelease)(page);
    --S().pages;
}
void NotifyContentsChanged(PDPage page)
{
    VX_ENTRY(S().pdModel, PDModel_PageNotifyContentsChanged)(page);
    ++S().notifications;
}
ASInt32 TextToWideString(const unsigned char* text, ASInt32 length, wchar_t* buffer, ASInt32 size)
{
    // Clears the code before raising it, so exactly one conversion fails and the next one works
    // again. Zero means nothing is armed.
    if (const ASErrorCode code = std::exchange(S().raiseOnConversion, 0))
        VX_ENTRY(gCoreHFT, Core_RaiseError)(code, __FILE__, __LINE__, __func__);
    return VX_ENTRY(S().pdModel, PDModel_TextToWideString)(text, length, buffer, size);
}
PDAnnotHandler AnnotGetHandler(Atom subtype)
{
    // Handlers set by a test come first; other subtypes are answered by the core.
    const auto found = S().handlers.find(subtype);
    return found == S().handlers.end() ? VX_ENTRY(S().pdModel, PDModel_AnnotGetHandler)(subtype) : found->second;
}

PDPageContent AcquireContent(PDPage page, void* owner, PDDoc doc, ASInt32 index)
{
    PDPageContent content = VX_ENTRY(S().pageContent, PageContent_Acquire)(page, owner, doc, index);
    ++S().contents;
    return content;
}
void ReleaseContent(PDPage page, void* owner)
{
    VX_ENTRY(S().pageContent, PageContent_Release)(page, owner);
    --S().contents;
}

ASStream CountedStream(ASStream stream)
{
    if (stream) ++S().streams;
    return stream;
}
ASStream MemStreamOpen(const char* bytes, ASInt32 length)
{
    return CountedStream(VX_ENTRY(S().as, AS_MemStreamOpen)(bytes, length));
}
ASStream ProcStreamOpen(ASStreamReadProc read, void* clientData)
{
    return CountedStream(VX_ENTRY(S().as, AS_ProcStreamOpen)(read, clientData));
}
// Opened through another table than the memory and procedure streams, but all three kinds are
// closed by StreamClose and share one balance.
ASStream StreamOpen(CosObj stream, ASInt32 mode) { return CountedStream(VX_ENTRY(S().cos, COS_StreamOpen)(stream, mode)); }
void StreamClose(ASStream stream)
{
    if (stream) --S().streams;
    VX_ENTRY(S().as, AS_StreamClose)(stream);
}
CosObj NewStream(CosDoc doc, ASBool indirect, ASStream source, ASInt32 start, ASBool encode, CosObj dict, CosObj parms,
                 ASInt32 length)
{
    const CosObj stream = VX_ENTRY(S().cos, COS_NewStream)(doc, indirect, source, start, encode, dict, parms, length);
    // Remembers the stream by its object id, the same key WasEncoded looks up.
    if (encode) S().encoded.insert(VX_ENTRY(S().cos, COS_ObjGetID)(stream));
    return stream;
}

// The host entries.
void AppGetLanguage(char* out) { std::strncpy(out, S().language.c_str(), 4); }
Atom AppGetName() { return LibraryCore::AtomOf(S().appName.c_str()); }
// The name asked for is ignored: each caller gets the one cabinet.
Cab AppGetPreferenceCab(const char*) { return S().preferences; }
AVDoc AppGetActiveDoc() { return S().frontDoc; }
Atom DocGetSelectionType(AVDoc) { return S().selectionType; }
AVDoc DocFromPDDoc(PDDoc doc) { return doc == S().frontPDDoc ? S().frontDoc : nullptr; }
ASBool DocClearSelection(AVDoc, ASInt32)
{
    ++S().cleared;
    return true;
}

template <class Proc>
HFTEntry Entry(Proc proc)
{
    // The cast drops the signature, so the compiler cannot check it. A function put into a slot
    // must have exactly the type its callers expect there.
    return reinterpret_cast<HFTEntry>(proc);
}

}  // namespace

LibraryCore::LibraryCore()
{
    EXPECT_EQ(gState, nullptr) << "one library core at a time";
    gState = new State;
    m_core.BindCells();
    // The copies have to be taken after BindCells has filled the cells and before Count replaces
    // entries; otherwise a wrapper would call itself.
    S().as = gASHFT;
    S().asExtra = gASExtraHFT;
    S().cos = gCOSHFT;
    S().pdModel = gPDModelHFT;
    S().pageContent = gPageContentHFT;
    S().preferences = VX_ENTRY(gASExtraHFT, ASExtra_CabNew)();
    Count();
    ServeHost();
}

LibraryCore::~LibraryCore()
{
    // The wrappers go first, since they use the state deleted below. Closing the documents and the
    // cabinet still needs the kept tables, so the state goes last. `m_core` is declared first and
    // so is destroyed after the other members.
    m_replaced.Restore();
    for (PDDoc doc : S().docs) VX_ENTRY(S().pdModel, PDModel_DocClose)(doc);
    VX_ENTRY(S().asExtra, ASExtra_CabDestroy)(S().preferences);
    delete gState;
    gState = nullptr;
}

void LibraryCore::Count()
{
    const int asExtra = vx::SlotCountOf(kASExtraTableSlots);
    const int pdModel = vx::SlotCountOf(kPDModelTableSlots);
    const int pageContent = vx::SlotCountOf(kPageContentTableSlots);
    const int as = vx::SlotCountOf(kASTableSlots);
    const int cos = vx::SlotCountOf(kCOSTableSlots);
    // Each row names the table, its number of slots, the slot and the wrapper. A new wrapper has
    // no effect until it gets a row here.
    m_replaced.Replace({
        {gASExtraHFT, asExtra, ASExtra_TextNew_Slot, Entry(&TextNew)},
        {gASExtraHFT, asExtra, ASExtra_TextFromUnicode_Slot, Entry(&TextFromUnicode)},
        {gASExtraHFT, asExtra, ASExtra_TextFromString_Slot, Entry(&TextFromString)},
        {gASExtraHFT, asExtra, ASExtra_TextDup_Slot, Entry(&TextDup)},
        {gASExtraHFT, asExtra, ASExtra_TextDestroy_Slot, Entry(&TextDestroy)},
        {gPDModelHFT, pdModel, PDModel_DocGetXMPMetadata_Slot, Entry(&DocGetXMPMetadata)},
        {gPDModelHFT, pdModel, PDModel_DocAcquirePage_Slot, Entry(&AcquirePage)},
        {gPDModelHFT, pdModel, PDModel_PageRelease_Slot, Entry(&PageRelease)},
        {gPDModelHFT, pdModel, PDModel_PageNotifyContentsChanged_Slot, Entry(&NotifyContentsChanged)},
        {gPDModelHFT, pdModel, PDModel_TextToWideString_Slot, Entry(&TextToWideString)},
        {gPDModelHFT, pdModel, PDModel_AnnotGetHandler_Slot, Entry(&AnnotGetHandler)},
        {gPageContentHFT, pageContent, PageContent_Acquire_Slot, Entry(&AcquireContent)},
        {gPageContentHFT, pageContent, PageContent_Release_Slot, Entry(&ReleaseContent)},
        {gASHFT, as, AS_MemStreamOpen_Slot, Entry(&MemStreamOpen)},
        {gASHFT, as, AS_ProcStreamOpen_Slot, Entry(&ProcStreamOpen)},
        {gASHFT, as, AS_StreamClose_Slot, Entry(&StreamClose)},
        {gCOSHFT, cos, COS_StreamOpen_Slot, Entry(&StreamOpen)},
        {gCOSHFT, cos, COS_NewStream_Slot, Entry(&NewStream)},
    });
}

void LibraryCore::ServeHost()
{
    // Slots not filled below stay null until a test sets them with SetHostEntry.
    m_host.assign(kZevaDoriSlotCount, nullptr);
    m_host[qzhost::AVAppGetLanguage_Internal_Slot] = Entry(&AppGetLanguage);
    m_host[qzhost::AVAppGetName_Internal_Slot] = Entry(&AppGetName);
    m_host[qzhost::AVAppGetPreferenceCab_Internal_Slot] = Entry(&AppGetPreferenceCab);
    m_host[qzhost::AVAppGetActiveDoc_Internal_Slot] = Entry(&AppGetActiveDoc);
    m_host[qzhost::AVDocGetSelectionType_Internal_Slot] = Entry(&DocGetSelectionType);
    m_host[qzhost::AVDocFromPDDoc_Internal_Slot] = Entry(&DocFromPDDoc);
    m_host[qzhost::AVDocClearSelection_Internal_Slot] = Entry(&DocClearSelection);
    // The cell points into the vector's storage, so `m_host` must not be resized from here on.
    // SetHostEntry writes in place and takes effect at once.
    gZevaDoriHFT = HFTCell{m_host.data(), 0x60000};
}

PDDoc LibraryCore::NewDoc()
{
    PDDoc doc = VX_ENTRY(S().pdModel, PDModel_DocCreate)();
    // Kept so that the destructor can close it; a test must not close it as well.
    S().docs.push_back(doc);
    return doc;
}

Atom LibraryCore::AtomOf(const char* text) { return VX_ENTRY(gCoreHFT, Core_AtomFromString)(text); }

namespace {

ASFileSys FileSys() { return VX_ENTRY(gASHFT, AS_GetDefaultFileSys)(); }

ASPathName PathName(const std::string& path)
{
    // The caller owns the path name and releases it, as Open and SaveAs do straight after their
    // call.
    return VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(FileSys(), LibraryCore::AtomOf("Cstring"), path.c_str(), nullptr);
}

}  // namespace

PDDoc LibraryCore::Open(const std::string& path)
{
    ASPathName name = PathName(path);
    PDDoc doc = VX_ENTRY(gPDModelHFT, PDModel_DocOpen)(name, FileSys(), nullptr, 1);
    VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(FileSys(), name);
    return doc;
}

void LibraryCore::SaveAs(PDDoc doc, const std::string& path)
{
    ASPathName name = PathName(path);
    VX_ENTRY(gPDModelHFT, PDModel_DocSave)(doc, kPDSaveFull, name, FileSys(), nullptr, nullptr);
    VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(FileSys(), name);
}

std::string LibraryCore::Decoded(CosObj stream)
{
    // Goes through the global cells, so the open and the close are both counted and cancel out.
    ASStream data = VX_ENTRY(gCOSHFT, COS_StreamOpen)(stream, kCosStreamDecoded);
    std::string bytes;
    char buffer[4096];
    // Reads in pieces of up to 4096 bytes until a read returns nothing more.
    for (ASInt32 n; (n = VX_ENTRY(gASHFT, AS_StreamRead)(buffer, 1, sizeof buffer, data)) > 0;) bytes.append(buffer, n);
    VX_ENTRY(gASHFT, AS_StreamClose)(data);
    return bytes;
}

CosObj LibraryCore::NewPage(PDDoc doc)
{
    // Left, top, right and bottom in points: 612 by 792 is 8.5 by 11 inches at 72 to the inch.
    const ASDoubleRect letter{0, 792, 612, 0};
    const ASInt32 count = VX_ENTRY(S().pdModel, PDModel_DocGetNumPages)(doc);
    // The index names the page to insert after: with three pages it is 2, and in an empty document
    // it is -1.
    PDPage page = VX_ENTRY(S().pdModel, PDModel_DocCreatePage)(doc, count - 1, &letter);
    const CosObj dict = VX_ENTRY(S().pdModel, PDModel_PageGetCosObj)(page);
    // Acquired and released through the kept table, so LivePages does not see this page. The
    // dictionary belongs to the document and outlives the release.
    VX_ENTRY(S().pdModel, PDModel_PageRelease)(page);
    for (const char* key : {"Resources", "Contents"})
        VX_ENTRY(S().cos, COS_DictRemove)(dict, AtomOf(key));
    return dict;
}

int LibraryCore::LiveTexts() const { return S().texts; }
int LibraryCore::LivePages() const { return S().pages; }
int LibraryCore::LivePageContents() const { return S().contents; }
int LibraryCore::OpenStreams() const { return S().streams; }
int LibraryCore::ContentsNotifications() const { return S().notifications; }
bool LibraryCore::WasEncoded(CosObj stream) const
{
    return S().encoded.count(VX_ENTRY(S().cos, COS_ObjGetID)(stream)) == 1;
}
void LibraryCore::RaiseOnNextTextConversion(ASErrorCode code) { S().raiseOnConversion = code; }
void LibraryCore::SetApplicationName(const char* name) { S().appName = name; }
// AppGetLanguage copies four bytes at most, so a code needs to be three letters or fewer to arrive
// with its terminator.
void LibraryCore::SetLanguage(const char* code) { S().language = code; }
Cab LibraryCore::PreferenceCab() const { return S().preferences; }
void LibraryCore::SetFrontDoc(AVDoc doc, PDDoc pdDoc, const char* selectionType)
{
    S().frontDoc = doc;
    S().frontPDDoc = pdDoc;
    // Without a selection type the front document reports kNoAtom.
    S().selectionType = selectionType ? AtomOf(selectionType) : kNoAtom;
}
int LibraryCore::ClearedSelections() const { return S().cleared; }
void LibraryCore::SetAnnotHandler(const char* subtype, PDAnnotHandler handler)
{
    // A second call for the same subtype replaces the first. A null handler is also found and
    // returned, and does not fall back to the core's.
    S().handlers[AtomOf(subtype)] = handler;
}
