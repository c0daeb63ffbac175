/*
 * Models PDF documents in memory behind the core's tables: objects, streams, pages, annotations
 * and a few viewer entries. Every object lives in gObjects and is named by a handle whose id is
 * its position plus one, with id 0 as the null object; containers hold handles, not objects. Tests
 * build documents from PDF-like text through Reader, let the code under test work through the
 * tables filled by InstallCos, and compare the result as text from Print. Counters of open
 * streams, live pages and page contents let tests look for missing releases. Misuse raises a core
 * error.
 */
#include "FakeCos.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>

#include "CVxException.h"
#include "FakeCore.h"
#include "Utf8.h"
#include "Utilities/QzHostEntries.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"
#include "tables/PageContentTable.h"

// The tag is the document's position in gDocs when it was made; the root is its catalog.
struct _t_CosDoc {
    int tag;
    CosObj root;
};
// Holds all bytes at once. The position belongs to reading; writing appends at the end and does
// not move it.
struct _t_ASStream {
    std::string bytes;
    size_t position = 0;
};
struct _t_PDPage {
    PDDoc doc;
    int index;
};
struct _t_ASFile;

namespace fake {
namespace {

// ObjGetType hands these numbers out unchanged, so their order is part of what callers see.
enum Type { kNull, kInt, kReal, kBool, kName, kString, kDict, kArray, kStream };

// One struct serves all types, and the type tells which fields count. A boolean uses integer, a
// string or stream uses bytes, and a stream keeps its entries in a separate dictionary object.
struct Obj {
    Type type = kNull;
    CosDoc doc = nullptr;
    bool indirect = false;
    int integer = 0;
    double real = 0;
    Atom name = 0;
    std::string bytes;  // string value or stream data
    std::vector<std::pair<Atom, CosObj>> entries;
    std::vector<CosObj> items;
    CosObj streamDict;
    bool encoded = false;
    CosObj parms;
};

// A deque, because references from At must survive the adding of further objects. Nothing is ever
// removed, so ids are not reused and old handles stay valid.
std::deque<Obj> gObjects;
// The addresses of these elements are the CosDoc handles, so they must not move when a document is
// added.
std::deque<_t_CosDoc> gDocs;
int gOpenStreams = 0;
int gNotifications = 0;
int gLivePages = 0;
int gLiveContents = 0;
std::map<Atom, PDAnnotHandler> gHandlers;
AVDoc gFrontDoc = nullptr;
PDDoc gFrontPDDoc = nullptr;
Atom gSelectionType = kNoAtom;
int gCleared = 0;

// One error code serves for a wrong type, a bad index and a bad handle, so tests cannot tell these
// apart by the code.
[[noreturn]] void Fail() { CVxException::Throw(0x40000003); }

Obj& At(CosObj obj)
{
    // Ids start at 1: id 1 is gObjects[0]. The null object has no entry and raises here.
    if (obj.id == 0 || obj.id > gObjects.size()) Fail();
    return gObjects[obj.id - 1];
}
// Unlike At, this accepts the null object, so it can be asked before a value is read.
Type TypeOf(CosObj obj) { return obj.id == 0 ? kNull : At(obj).type; }

CosObj Add(Obj obj)
{
    gObjects.push_back(std::move(obj));
    // The size after the push is the new id, so the first object gets 1.
    return CosObj{gObjects.size()};
}
CosObj Make(CosDoc doc, bool indirect, Type type)
{
    Obj obj;
    obj.type = type;
    obj.doc = doc;
    obj.indirect = indirect;
    return Add(obj);
}

// A stream's entries live in its dictionary.
Obj& DictOf(CosObj obj)
{
    Obj& o = At(obj);
    // Thanks to this step the dictionary entries work on a stream directly, without a call to
    // StreamGetDict first.
    if (o.type == kStream) return At(o.streamDict);
    if (o.type != kDict) Fail();
    return o;
}
Obj& ArrayOf(CosObj obj)
{
    Obj& o = At(obj);
    if (o.type != kArray) Fail();
    return o;
}

// COS entries.
CosObj DocGetRoot(CosDoc doc) { return doc->root; }
ASInt32 ObjGetType(CosObj obj) { return TypeOf(obj); }
// The id is tested first, since At would raise for the null object.
ASBool ObjIsIndirect(CosObj obj) { return obj.id != 0 && At(obj).indirect; }
ASInt32 ObjGetID(CosObj obj) { return static_cast<ASInt32>(obj.id); }
CosDoc ObjGetDoc(CosObj obj) { return At(obj).doc; }
// Compares identity: two integers of the same value made separately are not equal.
ASBool ObjEqual(CosObj a, CosObj b) { return a.id == b.id; }
CosObj NewNull() { return CosObj{}; }
CosObj NewBoolean(CosDoc doc, ASBool indirect, ASBool value)
{
    CosObj obj = Make(doc, indirect, kBool);
    At(obj).integer = value != 0;
    return obj;
}
CosObj NewInteger(CosDoc doc, ASBool indirect, ASInt32 value)
{
    CosObj obj = Make(doc, indirect, kInt);
    At(obj).integer = value;
    return obj;
}
CosObj NewReal(CosDoc doc, ASBool indirect, double value)
{
    CosObj obj = Make(doc, indirect, kReal);
    At(obj).real = value;
    return obj;
}
CosObj NewName(CosDoc doc, ASBool indirect, Atom name)
{
    CosObj obj = Make(doc, indirect, kName);
    At(obj).name = name;
    return obj;
}
// The length is given, so the string may contain zero bytes.
CosObj NewString(CosDoc doc, ASBool indirect, const char* bytes, ASInt32 length)
{
    CosObj obj = Make(doc, indirect, kString);
    At(obj).bytes.assign(bytes, static_cast<size_t>(length));
    return obj;
}
// The last argument is ignored; arrays and dictionaries grow as needed.
CosObj NewArray(CosDoc doc, ASBool indirect, ASInt32) { return Make(doc, indirect, kArray); }
CosObj NewDict(CosDoc doc, ASBool indirect, ASInt32) { return Make(doc, indirect, kDict); }
CosObj NewStreamEntry(CosDoc doc, ASBool indirect, ASStream source, ASInt32 start, ASBool encode, CosObj dict,
                      CosObj parms, ASInt32 length)
{
    if (!source || (TypeOf(dict) != kDict && TypeOf(dict) != kNull)) Fail();
    // A null dictionary is replaced by an empty direct one, so each stream made here has one. A
    // dictionary that is passed in is shared, not copied.
    if (TypeOf(dict) == kNull) dict = NewDict(doc, false, 0);
    // A negative start means the source's current position; a start beyond the end throws
    // out_of_range. With "abcdef", start 2 and length 3 the stream holds "cde". The source is
    // neither moved on nor closed.
    std::string bytes = source->bytes.substr(start < 0 ? source->position : static_cast<size_t>(start));
    // A negative length takes everything up to the end, and one that is too large is cut to what
    // is there.
    if (length >= 0) bytes.resize(std::min(bytes.size(), static_cast<size_t>(length)));
    CosObj obj = Make(doc, indirect, kStream);
    Obj& o = At(obj);
    o.bytes = bytes;
    o.streamDict = dict;
    // The request is only recorded for StreamWasEncoded; the bytes are kept as given.
    o.encoded = encode != 0;
    o.parms = parms;
    return obj;
}
CosObj StreamGetDict(CosObj stream)
{
    if (TypeOf(stream) != kStream) Fail();
    return At(stream).streamDict;
}
ASStream StreamOpen(CosObj stream, ASInt32)
{
    if (TypeOf(stream) != kStream) Fail();
    ++gOpenStreams;
    // The reader gets its own copy, so reading does not touch the object. The caller has to close
    // it through StreamClose.
    return new _t_ASStream{At(stream).bytes};
}
ASInt32 IntegerValue(CosObj obj)
{
    const Obj& o = At(obj);
    // A real is cut toward zero, so 2.9 gives 2. RealValue accepts integers in turn.
    if (o.type == kReal) return static_cast<ASInt32>(o.real);
    if (o.type != kInt) Fail();
    return o.integer;
}
double RealValue(CosObj obj)
{
    const Obj& o = At(obj);
    if (o.type == kInt) return o.integer;
    if (o.type != kReal) Fail();
    return o.real;
}
// The type is not checked: a nonzero integer reads as true as well, while the null object raises.
ASBool BooleanValue(CosObj obj) { return At(obj).integer; }
Atom NameValue(CosObj obj)
{
    if (TypeOf(obj) != kName) Fail();
    return At(obj).name;
}
// The length may be null if the caller does not need it. The pointer leads into the object's own
// bytes.
const char* StringValue(CosObj obj, ASInt32* length)
{
    const Obj& o = At(obj);
    if (length) *length = static_cast<ASInt32>(o.bytes.size());
    return o.bytes.data();
}
CosObj DictGet(CosObj dict, Atom key)
{
    for (const auto& [k, v] : DictOf(dict).entries)
        if (k == key) return v;
    // A missing key is no error and gives the null object; only something that is neither
    // dictionary nor stream raises.
    return CosObj{};
}
// An entry whose value is the null object counts as unknown, although it is stored and printed.
ASBool DictKnown(CosObj dict, Atom key) { return DictGet(dict, key).id != 0; }
void DictRemove(CosObj dict, Atom key)
{
    auto& entries = DictOf(dict).entries;
    for (auto e = entries.begin(); e != entries.end(); ++e)
        if (e->first == key) {
            entries.erase(e);
            // The loop has to end here, because erasing makes its iterator invalid.
            return;
        }
}
void DictPut(CosObj dict, Atom key, CosObj value)
{
    Obj& d = DictOf(dict);
    for (auto& entry : d.entries)
        if (entry.first == key) {
            // Replacing keeps the entry's place, so the printed order does not depend on how often
            // a key is set; new keys go to the end.
            entry.second = value;
            return;
        }
    d.entries.emplace_back(key, value);
}
ASBool ObjEnum(CosObj obj, CosObjEnumProc proc, void* client)
{
    if (TypeOf(obj) == kArray) {
        // Walks a copy, so the callback may change the array on the way. Items come with a null
        // key, and the first false from the callback ends the walk and is returned.
        for (CosObj item : std::vector<CosObj>(ArrayOf(obj).items))
            if (!proc(CosObj{}, item, client)) return false;
        return true;
    }
    // The entries are copied for the same reason.
    const auto entries = DictOf(obj).entries;
    // Each key passed on is a new name object, so a walk raises ObjectCount by one for each entry
    // visited.
    for (const auto& [key, value] : entries)
        if (!proc(NewName(At(obj).doc, false, key), value, client)) return false;
    return true;
}
CosObj ArrayGet(CosObj array, ASInt32 index)
{
    auto& items = ArrayOf(array).items;
    if (index < 0 || static_cast<size_t>(index) >= items.size()) Fail();
    return items[static_cast<size_t>(index)];
}
void ArrayPut(CosObj array, ASInt32 index, CosObj value)
{
    auto& items = ArrayOf(array).items;
    // An index equal to the length is allowed and appends: on a two-item array, index 2 adds an
    // item and index 3 raises.
    if (index < 0 || static_cast<size_t>(index) > items.size()) Fail();
    if (static_cast<size_t>(index) == items.size())
        items.push_back(value);
    else
        items[static_cast<size_t>(index)] = value;
}
void ArrayInsert(CosObj array, ASInt32 index, CosObj value)
{
    auto& items = ArrayOf(array).items;
    if (index < 0 || static_cast<size_t>(index) > items.size()) Fail();
    items.insert(items.begin() + index, value);
}
ASInt32 ArrayLength(CosObj array) { return static_cast<ASInt32>(ArrayOf(array).items.size()); }
void ArrayRemoveAt(CosObj array, ASInt32 index)
{
    auto& items = ArrayOf(array).items;
    if (index < 0 || static_cast<size_t>(index) >= items.size()) Fail();
    items.erase(items.begin() + index);
}
CosObj ObjCopy(CosObj obj, CosDoc doc, ASBool)
{
    if (TypeOf(obj) == kNull) return obj;
    // A shallow copy: nested values keep their handles and are shared with the original. The copy
    // is always direct, even if the original was indirect.
    Obj copy = At(obj);
    copy.doc = doc;
    copy.indirect = false;
    return Add(copy);
}

// AS entries.
ASStream MemStreamOpen(const char* bytes, ASInt32 length)
{
    ++gOpenStreams;
    return new _t_ASStream{std::string(bytes, static_cast<size_t>(length))};
}
ASStream ProcStreamOpen(ASStreamReadProc read, void* client)
{
    auto* stream = new _t_ASStream;
    char buffer[256];
    // The source is read to its end at once, 256 bytes at a time, until it returns zero or less;
    // later reads of the stream do not call it again.
    for (ASInt32 n; (n = read(buffer, sizeof buffer, client)) > 0;)
        stream->bytes.append(buffer, static_cast<size_t>(n));
    ++gOpenStreams;
    return stream;
}
ASInt32 StreamRead(void* buffer, ASInt32 size, ASInt32 count, ASStream stream)
{
    const size_t wanted = static_cast<size_t>(size) * static_cast<size_t>(count);
    const size_t n = std::min(wanted, stream->bytes.size() - stream->position);
    std::memcpy(buffer, stream->bytes.data() + stream->position, n);
    stream->position += n;
    // Whole items are returned, but all available bytes are copied: with 10 bytes left, a request
    // for 3 items of 4 bytes copies 10 and returns 2.
    return static_cast<ASInt32>(n / static_cast<size_t>(size));
}
ASInt32 StreamWrite(const void* buffer, ASInt32 size, ASInt32 count, ASStream stream)
{
    stream->bytes.append(static_cast<const char*>(buffer), static_cast<size_t>(size * count));
    return count;
}
void StreamClose(ASStream stream)
{
    --gOpenStreams;
    delete stream;
}
const char* GetErrorString(ASErrorCode code, char* buffer, ASInt32 size)
{
    std::snprintf(buffer, static_cast<size_t>(size), "error 0x%08X", static_cast<unsigned>(code));
    return buffer;
}
void TransformPoint(const ASDoubleMatrix* m, const ASDoublePoint* in, ASDoublePoint* out)
{
    // Copied first, so in and out may be the same point. With a and d 2, e 10 and the rest 0, the
    // point (3, 4) becomes (16, 8).
    const ASDoublePoint p = *in;
    out->h = m->a * p.h + m->c * p.v + m->e;
    out->v = m->b * p.h + m->d * p.v + m->f;
}
void TransformRect(const ASDoubleMatrix* m, const ASDoubleRect* in, ASDoubleRect* out)
{
    // All four corners are needed, because under rotation or skew other corners can become the
    // extremes; the result is the upright box around them.
    const ASDoublePoint corners[4] = {{in->left, in->top}, {in->right, in->top}, {in->left, in->bottom},
                                      {in->right, in->bottom}};
    // Starts inside out, so the first corner sets all four sides.
    ASDoubleRect box{1e300, -1e300, -1e300, 1e300};
    for (const ASDoublePoint& corner : corners) {
        ASDoublePoint p;
        TransformPoint(m, &corner, &p);
        box.left = std::min(box.left, p.h);
        box.right = std::max(box.right, p.h);
        box.bottom = std::min(box.bottom, p.v);
        box.top = std::max(box.top, p.v);
    }
    *out = box;
}
ASFileSys DefaultFileSys() { return nullptr; }
// Sits behind an ASFile handle by a cast and is not a _t_ASFile. Such a handle may go to FileWrite
// and FileClose, but not to entries that read a path from the file.
struct OpenFile {
    std::ofstream stream;
};
ASErrorCode FileSysOpenFile(ASFileSys, ASPathName path, ASInt32 mode, ASFile* out)
{
    // Files can only be created for writing. Other modes and a null path return an error, do not
    // raise, and leave the out value alone.
    if (mode != kASFileModeWriteCreate || !path) return 0x40000003;
    auto* file = new OpenFile;
    file->stream.open(vx::Utf8::FromWide(path->path, vx::Utf8Policy::Escape), std::ios::binary);
    *out = reinterpret_cast<ASFile>(file);
    return 0;
}
ASInt32 FileWrite(ASFile file, const char* buffer, ASInt32 count)
{
    reinterpret_cast<OpenFile*>(file)->stream.write(buffer, count);
    return count;
}
ASErrorCode FileClose(ASFile file)
{
    delete reinterpret_cast<OpenFile*>(file);
    return 0;
}

// PDModel entries.
PDPage AcquirePage(PDDoc doc, ASInt32 index)
{
    // Page indexes start at 0, and a null document raises like a bad index.
    if (!doc || index < 0 || static_cast<size_t>(index) >= doc->pages.size()) Fail();
    ++gLivePages;
    // Each call makes a new handle, so each needs its own PageRelease for LivePages to come back
    // to its earlier value.
    return new _t_PDPage{doc, index};
}
void PageRelease(PDPage page)
{
    --gLivePages;
    delete page;
}
ASInt32 DocGetNumPages(PDDoc doc) { return static_cast<ASInt32>(doc->pages.size()); }
CosDoc DocGetCosDoc(PDDoc doc) { return doc->cosDoc; }
// The handle leads to the stored page dictionary, so changes made through it show in PageDict.
CosObj PageGetCosObj(PDPage page) { return page->doc->pages[static_cast<size_t>(page->index)]; }
PDDoc PageGetDoc(PDPage page) { return page->doc; }
ASInt32 PageGetNumber(PDPage page) { return page->index; }
CosObj RectArray(CosDoc doc, const ASDoubleRect* box)
{
    CosObj array = NewArray(doc, false, 4);
    // PDF order is left, bottom, right, top: a page 612 wide and 792 high gives [0 0 612 792].
    // Storing at the current length appends.
    for (double v : {box->left, box->bottom, box->right, box->top})
        ArrayPut(array, ArrayLength(array), NewReal(doc, false, v));
    return array;
}
void PageSetMediaBox(PDPage page, const ASDoubleRect* box)
{
    DictPut(PageGetCosObj(page), AtomOf("MediaBox"), RectArray(page->doc->cosDoc, box));
}
void PageSetCropBox(PDPage page, const ASDoubleRect* box)
{
    DictPut(PageGetCosObj(page), AtomOf("CropBox"), RectArray(page->doc->cosDoc, box));
}
CosObj SubDict(CosObj dict, const char* key)
{
    CosObj sub = DictGet(dict, AtomOf(key));
    // A missing entry, or one that is no dictionary, is replaced by a new direct dictionary, so
    // callers can build a path step by step.
    if (TypeOf(sub) != kDict) {
        sub = NewDict(At(dict).doc, false, 1);
        DictPut(dict, AtomOf(key), sub);
    }
    return sub;
}
void PageAddResource(PDPage page, const char* category, const char* name, CosObj resource)
{
    // On a page without resources, category "Font" and name "F1" first create Resources, then Font
    // in it, and then put F1 there.
    DictPut(SubDict(SubDict(PageGetCosObj(page), "Resources"), category), AtomOf(name), resource);
}
void NotifyContentsChanged(PDPage) { ++gNotifications; }
CosObj Annots(PDPage page) { return DictGet(PageGetCosObj(page), AtomOf("Annots")); }
// A missing Annots entry, or one that is not an array, counts as no annotations.
ASInt32 PageGetNumAnnots(PDPage page) { return TypeOf(Annots(page)) == kArray ? ArrayLength(Annots(page)) : 0; }
// An annotation handle carries the id of its dictionary, so the two convert into each other
// without a lookup.
PDAnnot PageGetAnnot(PDPage page, ASInt32 index) { return PDAnnot{ArrayGet(Annots(page), index).id}; }
// Takes the annotation out of the page's array only; the object itself stays in gObjects.
void PageRemoveAnnot(PDPage page, ASInt32 index) { ArrayRemoveAt(Annots(page), index); }
CosObj AnnotGetCosObj(PDAnnot annot) { return CosObj{annot.id}; }
// Raises if the entry is missing or not a name, while missing flags below simply read as 0.
Atom AnnotGetSubtype(PDAnnot annot) { return NameValue(DictGet(CosObj{annot.id}, AtomOf("Subtype"))); }
ASInt32 AnnotGetFlags(PDAnnot annot)
{
    CosObj flags = DictGet(CosObj{annot.id}, AtomOf("F"));
    return flags.id ? IntegerValue(flags) : 0;
}
void AnnotGetRect(PDAnnot annot, ASDoubleRect* rect)
{
    CosObj array = DictGet(CosObj{annot.id}, AtomOf("Rect"));
    double v[4];
    // The corners may be stored in either order, so the sides are sorted next: [100 50 20 10]
    // gives left 20, top 50, right 100 and bottom 10.
    for (int i = 0; i < 4; ++i) v[i] = RealValue(ArrayGet(array, i));
    *rect = ASDoubleRect{std::min(v[0], v[2]), std::max(v[1], v[3]), std::max(v[0], v[2]), std::min(v[1], v[3])};
}
PDAnnotHandler AnnotGetHandler(Atom subtype)
{
    auto found = gHandlers.find(subtype);
    return found == gHandlers.end() ? nullptr : found->second;
}
ASText DocGetXMPMetadata(PDDoc doc)
{
    if (!doc->hasMetadata) return nullptr;
    // Made through the table, so the text counts in LiveTexts until the caller destroys it. A
    // document without metadata gives null instead of an empty text.
    return VX_ENTRY(gASExtraHFT, ASExtra_TextFromUnicode)(doc->metadata.c_str(), 0);
}
void DocSetXMPMetadata(PDDoc doc, ASText text)
{
    doc->hasMetadata = true;
    // Copies the text, which stays the caller's to destroy.
    doc->metadata = VX_ENTRY(gASExtraHFT, ASExtra_TextGetUnicode)(text);
}

// PageContent and host entries.
PDPageContent AcquireContent(PDPage, void*, PDDoc, ASInt32)
{
    ++gLiveContents;
    // The address of the counter serves as a handle that is not null; there is no content behind
    // it to read.
    return reinterpret_cast<PDPageContent>(&gLiveContents);
}
void ReleaseContent(PDPage, void*) { --gLiveContents; }
AVDoc AppGetActiveDoc() { return gFrontDoc; }
Atom DocGetSelectionType(AVDoc) { return gSelectionType; }
// Only the document set by SetFrontDoc has a window; others give null.
AVDoc DocFromPDDoc(PDDoc doc) { return doc == gFrontPDDoc ? gFrontDoc : nullptr; }
ASBool DocClearSelection(AVDoc, ASInt32)
{
    ++gCleared;
    return true;
}

// The reader of PDF object syntax.
class Reader {
public:
    // Reads from the caller's zero-terminated text without copying it, so the text must outlive
    // the reader.
    Reader(CosDoc doc, const char* text) : m_doc(doc), m_text(text) {}

    // The first character picks the kind of object, and the text is left just behind it, which
    // lets arrays and dictionaries call this again for their parts.
    CosObj Object()
    {
        SkipBlanks();
        const char c = *m_text;
        if (c == '/') return NewName(m_doc, false, AtomOf(Token(1).c_str()));
        if (c == '(') return String();
        if (c == '[') return Array();
        // Every "<" is taken as the start of a dictionary, so hexadecimal strings cannot be
        // written here.
        if (c == '<') return Dict();
        const std::string token = Token(0);
        if (token == "true" || token == "false") return NewBoolean(m_doc, false, token == "true");
        if (token == "null") return CosObj{};
        SkipBlanks();
        // A reference is the id and R, as in "3 R", without the generation number that PDF files
        // have. Print writes the same form. It becomes a handle to an existing object and creates
        // nothing new.
        if (*m_text == 'R') {
            ++m_text;
            return CosObj{std::stoul(token)};
        }
        // The point alone decides: "2" is an integer, "2." and "2.5" are reals. Words that are no
        // number make the conversion throw.
        if (token.find('.') != std::string::npos) return NewReal(m_doc, false, std::stod(token));
        return NewInteger(m_doc, false, std::stoi(token));
    }

private:
    void SkipBlanks()
    {
        while (std::isspace(static_cast<unsigned char>(*m_text))) ++m_text;
    }
    // Drops the given number of characters, such as the slash of a name, and reads up to a blank,
    // a delimiter or the end of the text.
    std::string Token(int skip)
    {
        m_text += skip;
        const char* start = m_text;
        while (*m_text && !std::isspace(static_cast<unsigned char>(*m_text)) && !std::strchr("/[]<>()", *m_text))
            ++m_text;
        return std::string(start, m_text);
    }
    CosObj String()
    {
        // The string ends at the first closing parenthesis; there are no escapes or nested
        // parentheses, and that closing one must be present.
        const char* end = std::strchr(++m_text, ')');
        CosObj obj = NewString(m_doc, false, m_text, static_cast<ASInt32>(end - m_text));
        m_text = end + 1;
        return obj;
    }
    CosObj Array()
    {
        ++m_text;
        CosObj array = NewArray(m_doc, false, 0);
        for (SkipBlanks(); *m_text != ']'; SkipBlanks()) ArrayPut(array, ArrayLength(array), Object());
        ++m_text;
        return array;
    }
    CosObj Dict()
    {
        m_text += 2;
        CosObj dict = NewDict(m_doc, false, 0);
        // A single ">" ends the loop, and the step by two below takes it for the ">>" of
        // well-formed text.
        for (SkipBlanks(); *m_text != '>'; SkipBlanks()) {
            const Atom key = AtomOf(Token(1).c_str());
            DictPut(dict, key, Object());
        }
        m_text += 2;
        return dict;
    }

    CosDoc m_doc;
    const char* m_text;
};

std::string Number(double value)
{
    std::ostringstream text;
    // Default formatting gives six significant digits without trailing zeros, so 612.0 prints as
    // "612", just like an integer.
    text << value;
    return text.str();
}

std::string PrintObj(CosObj obj, bool top)
{
    if (obj.id == 0) return "null";
    const Obj& o = At(obj);
    // Below the top level an indirect object prints as its reference. This keeps the text short
    // and ends the recursion where a page and its parent refer to each other.
    if (o.indirect && !top) return std::to_string(obj.id) + " R";
    switch (o.type) {
    case kInt: return std::to_string(o.integer);
    case kReal: return Number(o.real);
    case kBool: return o.integer ? "true" : "false";
    case kName: return std::string("/") + AtomText(o.name);
    case kString: return "(" + o.bytes + ")";
    case kStream: return "stream " + PrintObj(o.streamDict, false);
    case kArray: {
        std::string text = "[";
        // The text holds just the bracket before the first item, so a size above 1 means that a
        // blank is due: "[1 2]".
        for (CosObj item : o.items) text += (text.size() > 1 ? " " : "") + PrintObj(item, false);
        return text + "]";
    }
    case kDict: {
        std::string text = "<<";
        // Each entry brings its own leading blank, so one entry prints as "<< /A 1 >>" and an
        // empty dictionary as "<< >>".
        for (const auto& [key, value] : o.entries)
            text += std::string(" /") + AtomText(key) + " " + PrintObj(value, false);
        return text + " >>";
    }
    default: return "?";
    }
}

template <size_t N>
struct Table {
    HFTEntry entries[N] = {};
};
Table<48> gCos;
Table<8> gPageContent;

template <class Proc>
void Put(HFTEntry* table, int slot, Proc proc)
{
    table[slot] = reinterpret_cast<HFTEntry>(proc);
}

}  // namespace

// Adds to three tables owned by the caller and fills two of its own. The order of the lines does
// not matter, but each function must fit the signature of its slot.
void InstallCos(HFTEntry* as, HFTEntry* pdModel, HFTEntry* zevaDori)
{
    HFTEntry* cos = gCos.entries;
    Put(cos, COS_DocGetRoot_Slot, &DocGetRoot);
    Put(cos, COS_ObjGetType_Slot, &ObjGetType);
    Put(cos, COS_ObjIsIndirect_Slot, &ObjIsIndirect);
    Put(cos, COS_ObjGetID_Slot, &ObjGetID);
    Put(cos, COS_ObjGetDoc_Slot, &ObjGetDoc);
    Put(cos, COS_ObjEqual_Slot, &ObjEqual);
    Put(cos, COS_ObjEnum_Slot, &ObjEnum);
    Put(cos, COS_ObjCopy_Slot, &ObjCopy);
    Put(cos, COS_NewNull_Slot, &NewNull);
    Put(cos, COS_NewBoolean_Slot, &NewBoolean);
    Put(cos, COS_NewInteger_Slot, &NewInteger);
    Put(cos, COS_NewReal_Slot, &NewReal);
    Put(cos, COS_NewName_Slot, &NewName);
    Put(cos, COS_NewString_Slot, &NewString);
    Put(cos, COS_NewArray_Slot, &NewArray);
    Put(cos, COS_NewDict_Slot, &NewDict);
    Put(cos, COS_NewStream_Slot, &NewStreamEntry);
    Put(cos, COS_StreamGetDict_Slot, &StreamGetDict);
    Put(cos, COS_StreamOpen_Slot, &StreamOpen);
    Put(cos, COS_IntegerValue_Slot, &IntegerValue);
    Put(cos, COS_RealValue_Slot, &RealValue);
    Put(cos, COS_BooleanValue_Slot, &BooleanValue);
    Put(cos, COS_NameValue_Slot, &NameValue);
    Put(cos, COS_StringValue_Slot, &StringValue);
    Put(cos, COS_DictGet_Slot, &DictGet);
    Put(cos, COS_DictKnown_Slot, &DictKnown);
    Put(cos, COS_DictPut_Slot, &DictPut);
    Put(cos, COS_DictRemove_Slot, &DictRemove);
    Put(cos, COS_ArrayGet_Slot, &ArrayGet);
    Put(cos, COS_ArrayPut_Slot, &ArrayPut);
    Put(cos, COS_ArrayInsert_Slot, &ArrayInsert);
    Put(cos, COS_ArrayLength_Slot, &ArrayLength);
    Put(cos, COS_ArrayRemoveAt_Slot, &ArrayRemoveAt);
    Put(as, AS_GetDefaultFileSys_Slot, &DefaultFileSys);
    Put(as, AS_MemStreamOpen_Slot, &MemStreamOpen);
    Put(as, AS_ProcStreamOpen_Slot, &ProcStreamOpen);
    Put(as, AS_StreamRead_Slot, &StreamRead);
    Put(as, AS_StreamWrite_Slot, &StreamWrite);
    Put(as, AS_StreamClose_Slot, &StreamClose);
    Put(as, AS_GetErrorString_Slot, &GetErrorString);
    Put(as, AS_MatrixTransformPoint_Slot, &TransformPoint);
    Put(as, AS_MatrixTransformRect_Slot, &TransformRect);
    Put(as, AS_FileSysOpenFile_Slot, &FileSysOpenFile);
    Put(as, AS_FileWrite_Slot, &FileWrite);
    Put(as, AS_FileClose_Slot, &FileClose);
    Put(pdModel, PDModel_DocGetNumPages_Slot, &DocGetNumPages);
    Put(pdModel, PDModel_DocAcquirePage_Slot, &AcquirePage);
    Put(pdModel, PDModel_PageRelease_Slot, &PageRelease);
    Put(pdModel, PDModel_DocGetCosDoc_Slot, &DocGetCosDoc);
    Put(pdModel, PDModel_PageGetCosObj_Slot, &PageGetCosObj);
    Put(pdModel, PDModel_PageGetDoc_Slot, &PageGetDoc);
    Put(pdModel, PDModel_PageGetNumber_Slot, &PageGetNumber);
    Put(pdModel, PDModel_PageSetMediaBox_Slot, &PageSetMediaBox);
    Put(pdModel, PDModel_PageSetCropBox_Slot, &PageSetCropBox);
    Put(pdModel, PDModel_PageAddResource_Slot, &PageAddResource);
    Put(pdModel, PDModel_PageNotifyContentsChanged_Slot, &NotifyContentsChanged);
    Put(pdModel, PDModel_PageGetNumAnnots_Slot, &PageGetNumAnnots);
    Put(pdModel, PDModel_PageGetAnnot_Slot, &PageGetAnnot);
    Put(pdModel, PDModel_PageRemoveAnnot_Slot, &PageRemoveAnnot);
    Put(pdModel, PDModel_AnnotGetCosObj_Slot, &AnnotGetCosObj);
    Put(pdModel, PDModel_AnnotGetSubtype_Slot, &AnnotGetSubtype);
    Put(pdModel, PDModel_AnnotGetFlags_Slot, &AnnotGetFlags);
    Put(pdModel, PDModel_AnnotGetRect_Slot, &AnnotGetRect);
    Put(pdModel, PDModel_AnnotGetHandler_Slot, &AnnotGetHandler);
    Put(pdModel, PDModel_DocGetXMPMetadata_Slot, &DocGetXMPMetadata);
    Put(pdModel, PDModel_DocSetXMPMetadata_Slot, &DocSetXMPMetadata);
    Put(gPageContent.entries, PageContent_Acquire_Slot, &AcquireContent);
    Put(gPageContent.entries, PageContent_Release_Slot, &ReleaseContent);
    Put(zevaDori, qzhost::AVAppGetActiveDoc_Internal_Slot, &AppGetActiveDoc);
    Put(zevaDori, qzhost::AVDocGetSelectionType_Internal_Slot, &DocGetSelectionType);
    Put(zevaDori, qzhost::AVDocFromPDDoc_Internal_Slot, &DocFromPDDoc);
    Put(zevaDori, qzhost::AVDocClearSelection_Internal_Slot, &DocClearSelection);
    gCOSHFT.table = cos;
    gPageContentHFT.table = gPageContent.entries;
    // Resets what tests set or count from zero. Objects, documents and the counts of open streams,
    // pages and contents carry on, so tests of these should compare a value before and after.
    gHandlers.clear();
    gFrontDoc = nullptr;
    gFrontPDDoc = nullptr;
    gSelectionType = kNoAtom;
    gCleared = 0;
    gNotifications = 0;
}

CosDoc NewCosDoc()
{
    gDocs.push_back(_t_CosDoc{static_cast<int>(gDocs.size()), CosObj{}});
    CosDoc doc = &gDocs.back();
    // Set after the push, because parsing needs the document's final address. The catalog takes
    // two objects, the dictionary and its type name.
    doc->root = Indirect(doc, "<< /Type /Catalog >>");
    return doc;
}
CosObj Parse(CosDoc doc, const char* text) { return Reader(doc, text).Object(); }
CosObj Indirect(CosDoc doc, const char* text)
{
    CosObj obj = Parse(doc, text);
    // Only the outermost object becomes indirect; those nested in it stay direct. The text "null"
    // raises here, since there is no object to mark.
    At(obj).indirect = true;
    return obj;
}
CosObj NewStream(CosDoc doc, const char* dict, const std::string& bytes)
{
    // The stream is made before its dictionary and so has the lower id. It is always indirect and
    // does not count as encoded.
    CosObj stream = Make(doc, true, kStream);
    At(stream).bytes = bytes;
    At(stream).streamDict = Parse(doc, dict);
    return stream;
}
std::string Print(CosObj obj) { return PrintObj(obj, true); }
std::string StreamBytes(CosObj stream) { return At(stream).bytes; }
bool StreamWasEncoded(CosObj stream) { return At(stream).encoded; }
std::string StreamParms(CosObj stream) { return Print(At(stream).parms); }
CosObj Get(CosObj dict, const char* key) { return DictGet(dict, AtomOf(key)); }
void Put(CosObj dict, const char* key, CosObj value) { DictPut(dict, AtomOf(key), value); }
// Counts direct objects as well as indirect ones, over all documents made so far.
int ObjectCount() { return static_cast<int>(gObjects.size()); }
int OpenStreams() { return gOpenStreams; }

PDDoc NewDoc(std::initializer_list<const char*> pages)
{
    // The null file marks the document as unsaved.
    auto* doc = new _t_PDDoc{nullptr};
    doc->cosDoc = NewCosDoc();
    // Each page text becomes an indirect dictionary kept in the list alone; the catalog gets no
    // page tree.
    for (const char* page : pages) doc->pages.push_back(Indirect(doc->cosDoc, page));
    return doc;
}
// Frees the document record only; its objects stay, so handles to them can still be printed.
void DeleteDoc(PDDoc doc) { delete doc; }
CosObj PageDict(PDDoc doc, int index) { return doc->pages.at(static_cast<size_t>(index)); }
int ContentsNotifications() { return gNotifications; }
int LivePages() { return gLivePages; }
int LivePageContents() { return gLiveContents; }
void SetAnnotHandler(const char* subtype, PDAnnotHandler handler)
{
    // A null handler removes the registration, after which the lookup gives null again.
    if (handler)
        gHandlers[AtomOf(subtype)] = handler;
    else
        gHandlers.erase(AtomOf(subtype));
}
void SetFrontDoc(AVDoc doc, PDDoc pdDoc, const char* selectionType)
{
    gFrontDoc = doc;
    gFrontPDDoc = pdDoc;
    // A null selection type stands for no selection.
    gSelectionType = selectionType ? AtomOf(selectionType) : kNoAtom;
}
int ClearedSelections() { return gCleared; }

}  // namespace fake
