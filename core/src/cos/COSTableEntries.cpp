/*
 * Implements the functions of the COS table and puts them into it. A typical call enters
 * EntryGuard::Run, opens a CosAccess from a handle or document, turns the handle into a pdf_obj,
 * works on it inside access.Call and wraps the result as a handle. NewObject, ValueOf, Member and
 * ChangeArray hold that path for creating, reading, looking up and array writing, so entries built
 * on them supply just the MuPDF step. Longer work goes to CosObjects and CosStreams. Edits made
 * here end with access.Changed(), and placing a value also records its container for later string
 * changes.
 */
#include "COSTableEntries.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "runtime/CoreRuntime.h"
#include "cos/CosObjects.h"
#include "cos/CosStreams.h"
#include "document/DocInfo.h"
#include "errors/EntryGuard.h"
#include "runtime/TableFill.h"
#include "tables/COSTable.h"

namespace vx::core {

namespace {
// The one method COS_CryptData accepts; other numbers are refused as a bad parameter.
constexpr ASInt32 kCryptRc4 = 2;

CosObj COS_DocGetRoot(CosDoc doc)
{
    return EntryGuard::Run([&] {
        CosAccess access(doc);
        pdf_obj* root = nullptr;
        access.Call([&] { root = pdf_dict_get(access.Ctx(), pdf_trailer(access.Ctx(), access.Pdf()), PDF_NAME(Root)); });
        return access.Wrap(root);
    });
}

// Made on first use, so that callers can write the document's information.
CosObj COS_DocGetInfoDict(CosDoc doc)
{
    return EntryGuard::Run([&] {
        CosAccess access(doc);
        pdf_obj* info = nullptr;
        access.Call([&] { info = DocInfo::InfoDict(access.Ctx(), access.Pdf()); });
        return access.Wrap(info);
    });
}

ASInt32 COS_ObjGetType(CosObj obj)
{
    return EntryGuard::Run([&] { return CosObjects::TypeOf(obj); });
}

ASBool COS_ObjIsIndirect(CosObj obj)
{
    // The null object belongs to no document, so it is answered before a CosAccess is opened on
    // it.
    if (obj.id == 0) return false;
    return EntryGuard::Run([&] {
        CosAccess access(obj);
        // This looks at the kind of the object and resolves nothing, so it runs without
        // access.Call.
        return static_cast<ASBool>(pdf_is_indirect(access.Ctx(), access.Object(obj)) != 0);
    });
}

ASInt32 COS_ObjGetID(CosObj obj)
{
    if (obj.id == 0) return 0;
    return EntryGuard::Run([&] {
        CosAccess access(obj);
        pdf_obj* o = access.Object(obj);
        // Direct objects have no number and answer 0, which PDF does not give to a usable object.
        return pdf_is_indirect(access.Ctx(), o) ? pdf_to_num(access.Ctx(), o) : 0;
    });
}

CosDoc COS_ObjGetDoc(CosObj obj)
{
    if (obj.id == 0) return nullptr;
    // The handle table that owns the object leads back to its document, so no CosAccess is needed.
    return EntryGuard::Run([&] { return CosAccess::HandleOf(CosHandleTable::OwnerOf(obj)); });
}

ASBool COS_ObjEqual(CosObj a, CosObj b)
{
    return EntryGuard::Run([&] { return static_cast<ASBool>(CosObjects::Equal(a, b)); });
}

ASBool COS_ObjEnum(CosObj obj, CosObjEnumProc proc, void* clientData)
{
    return EntryGuard::Run([&] { return static_cast<ASBool>(CosObjects::Enumerate(obj, proc, clientData)); });
}

CosObj COS_ObjCopy(CosObj obj, CosDoc target, ASBool copyIndirect)
{
    return EntryGuard::Run([&] { return CosObjects::Copy(obj, target, copyIndirect != 0); });
}

void COS_ObjDestroy(CosObj obj)
{
    EntryGuard::Run([&] { CosObjects::Destroy(obj); });
}

// Unlike the other constructors this takes no document, because a null object is just the default
// handle and nothing is made in MuPDF.
CosObj COS_NewNull() { return CosObj{}; }

// A new object: `make` runs inside MuPDF's guard and returns the object it made.
template <class Make>
CosObj NewObject(CosDoc doc, ASBool indirect, Make make)
{
    return EntryGuard::Run([&] {
        CosAccess access(doc);
        pdf_obj* made = nullptr;
        access.Call([&] { made = make(access); });
        // Made takes over the reference that make returned: it adopts it, or adds the object to
        // the document and drops it.
        return CosObjects::Made(access, made, indirect != 0);
    });
}

CosObj COS_NewBoolean(CosDoc doc, ASBool indirect, ASBool value)
{
    // PDF_TRUE and PDF_FALSE are MuPDF constants without a reference count, so keeping or dropping
    // them has no effect.
    return NewObject(doc, indirect, [&](CosAccess&) { return value ? PDF_TRUE : PDF_FALSE; });
}

CosObj COS_NewInteger(CosDoc doc, ASBool indirect, ASInt32 value)
{
    return NewObject(doc, indirect, [&](CosAccess& a) { return pdf_new_int(a.Ctx(), value); });
}

CosObj COS_NewReal(CosDoc doc, ASBool indirect, double value)
{
    // MuPDF holds reals as float, so digits beyond that precision are lost: 16777217.0 is stored
    // as 16777216.
    return NewObject(doc, indirect, [&](CosAccess& a) { return pdf_new_real(a.Ctx(), static_cast<float>(value)); });
}

CosObj COS_NewName(CosDoc doc, ASBool indirect, Atom name)
{
    const char* text = CosAccess::NameOf(name);
    return NewObject(doc, indirect, [&](CosAccess& a) { return pdf_new_name(a.Ctx(), text); });
}

CosObj COS_NewString(CosDoc doc, ASBool indirect, const char* bytes, ASInt32 length)
{
    // Null bytes are accepted with length 0 and make an empty string; null with length 5, or a
    // length of -1, is a bad parameter.
    if (length < 0 || (length > 0 && !bytes)) CoreErrors::Raise(kVxErrBadParameter);
    return NewObject(doc, indirect, [&](CosAccess& a) {
        return pdf_new_string(a.Ctx(), bytes ? bytes : "", static_cast<size_t>(length));
    });
}

CosObj COS_NewArray(CosDoc doc, ASBool indirect, ASInt32 size)
{
    // The size is a starting capacity, not a length: the array begins empty and grows as items are
    // added. A size of 0 or -3 becomes 1.
    return NewObject(doc, indirect, [&](CosAccess& a) { return pdf_new_array(a.Ctx(), a.Pdf(), std::max(size, 1)); });
}

CosObj COS_NewDict(CosDoc doc, ASBool indirect, ASInt32 entries)
{
    // As for arrays, the count is a capacity to start with, raised to at least 1; the dictionary
    // begins empty.
    return NewObject(doc, indirect, [&](CosAccess& a) { return pdf_new_dict(a.Ctx(), a.Pdf(), std::max(entries, 1)); });
}

// Streams are indirect objects whatever the caller asks.
CosObj COS_NewStream(CosDoc doc, ASBool, ASStream source, ASInt32 start, ASBool encode, CosObj dict, CosObj parms,
                     ASInt32 length)
{
    return EntryGuard::Run([&] { return CosStreams::New(doc, source, start, encode != 0, dict, parms, length); });
}

CosObj COS_StreamGetDict(CosObj stream)
{
    return EntryGuard::Run([&] {
        CosAccess access(stream);
        pdf_obj* dict = access.Dict(stream);
        // A stream is known to MuPDF by its reference. Resolving gives the dictionary behind it,
        // so the returned handle stands for a plain dictionary and not for the stream again.
        access.Call([&] { dict = pdf_resolve_indirect(access.Ctx(), dict); });
        return access.Wrap(dict);
    });
}

ASStream COS_StreamOpen(CosObj stream, ASInt32 mode)
{
    return EntryGuard::Run([&] { return CosStreams::Open(stream, mode); });
}

// Reads a value of a non-null object under MuPDF's guard; the null object reads as `none`.
template <class T, class Read>
T ValueOf(CosObj obj, T none, Read read)
{
    if (obj.id == 0) return none;
    return EntryGuard::Run([&] {
        CosAccess access(obj);
        pdf_obj* o = access.Object(obj);
        // Set inside the guarded call and returned after it, so MuPDF's guard is left in the
        // normal way before the value goes out.
        T value = none;
        access.Call([&] { value = read(access.Ctx(), o); });
        return value;
    });
}

ASInt32 COS_IntegerValue(CosObj obj)
{
    // An object that is not a number also reads as 0, so a caller that must tell the two apart
    // asks COS_ObjGetType first.
    return ValueOf<ASInt32>(obj, 0, [](fz_context* ctx, pdf_obj* o) { return pdf_to_int(ctx, o); });
}

double COS_RealValue(CosObj obj)
{
    return ValueOf<double>(obj, 0, [](fz_context* ctx, pdf_obj* o) { return double(pdf_to_real(ctx, o)); });
}

ASBool COS_BooleanValue(CosObj obj)
{
    return ValueOf<ASBool>(obj, 0, [](fz_context* ctx, pdf_obj* o) { return ASBool(pdf_to_bool(ctx, o)); });
}

Atom COS_NameValue(CosObj obj)
{
    const char* name = ValueOf<const char*>(obj, nullptr, [](fz_context* ctx, pdf_obj* o) {
        // pdf_to_name gives an empty text for other kinds of object; the check turns those into
        // null, and so into kNoAtom below.
        return pdf_is_name(ctx, o) ? pdf_to_name(ctx, o) : nullptr;
    });
    return name ? CoreRuntime::Get().Atoms().FromString(name) : kNoAtom;
}

// A string's bytes with their count. The defaults describe an empty string with a pointer that is
// not null, so the null object can be copied from like any other.
struct Bytes {
    const char* data = "";
    size_t size = 0;
};

// The bytes stay with the object's handle, which keeps the object.
Bytes StringBytes(CosObj obj)
{
    return ValueOf<Bytes>(obj, Bytes{}, [](fz_context* ctx, pdf_obj* o) {
        Bytes bytes;
        // For an object that is not a string MuPDF gives an empty text and size 0, so it reads
        // like an empty string.
        bytes.data = pdf_to_string(ctx, o, &bytes.size);
        return bytes;
    });
}

void SetLength(ASInt32* length, size_t size)
{
    // Callers may pass null when they do not want the length.
    if (length) *length = static_cast<ASInt32>(size);
}

// Returns a pointer into the object, not a copy, so the caller must not free it.
// COS_StringSetValue puts a new string object in place, after which the pointer has to be fetched
// again. PDF strings may contain zero bytes, so the length and not the terminator tells where the
// text ends.
const char* COS_StringValue(CosObj obj, ASInt32* length)
{
    Bytes bytes = StringBytes(obj);
    SetLength(length, bytes.size);
    return bytes.data;
}

// Returns memory from malloc that the caller owns and releases with free.
char* COS_StringCopy(CosObj obj, ASInt32* length)
{
    Bytes bytes = StringBytes(obj);
    // One byte more than the string for the terminator: 5 bytes take 6, copy[5] is the zero, and
    // the reported length stays 5.
    char* copy = static_cast<char*>(std::malloc(bytes.size + 1));
    if (!copy) CoreErrors::Raise(kVxErrNoMemory);
    std::memcpy(copy, bytes.data, bytes.size);
    copy[bytes.size] = '\0';
    SetLength(length, bytes.size);
    return copy;
}

// Copies what fits and ends the text when there is room; the length is always the whole string's.
char* COS_StringCopyToBuffer(CosObj obj, char* buffer, ASInt32 size, ASInt32* length)
{
    Bytes bytes = StringBytes(obj);
    SetLength(length, bytes.size);
    // The length is already set here, so a call with a null buffer or size 0 asks how much room
    // the string needs.
    if (!buffer || size <= 0) return buffer;
    // With 10 bytes and a buffer of 4, 4 bytes are copied without a terminator and the length says
    // 10. With a buffer of 16, all 10 are copied and buffer[10] becomes zero. A length not below
    // the size therefore means there is no terminator.
    size_t copied = std::min(bytes.size, static_cast<size_t>(size));
    std::memcpy(buffer, bytes.data, copied);
    if (copied < static_cast<size_t>(size)) buffer[copied] = '\0';
    return buffer;
}

void COS_StringSetValue(CosObj obj, const char* bytes, ASInt32 length)
{
    EntryGuard::Run([&] { CosObjects::SetString(obj, bytes, length); });
}

// A value found in a dictionary or an array, its handle knowing the container.
template <class Find>
CosObj Member(CosObj container, pdf_obj* (CosAccess::*ofKind)(CosObj), Find find)
{
    if (container.id == 0) return CosObj{};
    return EntryGuard::Run([&] {
        CosAccess access(container);
        // The member pointer is CosAccess::Dict or CosAccess::Array, so one body serves both kinds
        // of container.
        pdf_obj* c = (access.*ofKind)(container);
        pdf_obj* value = nullptr;
        pdf_obj* resolved = nullptr;
        access.Call([&] {
            // The handle is given the container itself rather than a reference to it, because
            // CosObjects::SetString searches that container's members for the value.
            resolved = pdf_resolve_indirect(access.Ctx(), c);
            value = find(access.Ctx(), c);
        });
        return access.Wrap(value, resolved);
    });
}

CosObj COS_DictGet(CosObj dict, Atom key)
{
    // Member makes the same check, but the name is looked up before it and is not needed for a
    // null dictionary.
    if (dict.id == 0) return CosObj{};
    const char* name = CosAccess::NameOf(key);
    return Member(dict, &CosAccess::Dict, [&](fz_context* ctx, pdf_obj* d) { return pdf_dict_gets(ctx, d, name); });
}

ASBool COS_DictKnown(CosObj dict, Atom key)
{
    // A null dictionary answers false, since COS_DictGet returns the null object for it.
    return COS_DictGet(dict, key).id != 0;
}

void COS_DictPut(CosObj dict, Atom key, CosObj value)
{
    const char* name = CosAccess::NameOf(key);
    EntryGuard::Run([&] {
        CosAccess access(dict);
        pdf_obj* d = access.Dict(dict);
        // Becomes PDF_NULL for the null handle, which the branch below turns into a removal.
        pdf_obj* v = CosObjects::ValueFor(access, value);
        pdf_obj* container = nullptr;
        access.Call([&] {
            container = pdf_resolve_indirect(access.Ctx(), d);
            // A null value and a missing key mean the same in PDF.
            if (v == PDF_NULL)
                pdf_dict_dels(access.Ctx(), d, name);
            else
                pdf_dict_puts(access.Ctx(), d, name, v);
        });
        // Ties the value's handle to its new container, so that a later COS_StringSetValue on it
        // finds the entry to replace.
        access.Handles().PlacedIn(access.Ctx(), value, container);
        access.Changed();
    });
}

void COS_DictRemove(CosObj dict, Atom key)
{
    const char* name = CosAccess::NameOf(key);
    EntryGuard::Run([&] {
        CosAccess access(dict);
        pdf_obj* d = access.Dict(dict);
        // Deleting a missing key does nothing in MuPDF and is no error; Changed() is still called
        // afterwards.
        access.Call([&] { pdf_dict_dels(access.Ctx(), d, name); });
        access.Changed();
    });
}

CosObj COS_ArrayGet(CosObj array, ASInt32 index)
{
    // MuPDF answers null for an index outside the array, so a bad index is not refused here as it
    // is by the writing entries.
    return Member(array, &CosAccess::Array, [&](fz_context* ctx, pdf_obj* a) { return pdf_array_get(ctx, a, index); });
}

// Changes an array at an index from 0 to its length (the length appends); others are refused.
template <class Change>
void ChangeArray(CosObj array, ASInt32 index, CosObj value, Change change)
{
    EntryGuard::Run([&] {
        CosAccess access(array);
        pdf_obj* a = access.Array(array);
        pdf_obj* v = CosObjects::ValueFor(access, value);
        fz_context* ctx = access.Ctx();
        int length = 0;
        pdf_obj* container = nullptr;
        // The length is read in a call of its own, so that the range check can raise its error
        // outside MuPDF's guard; an fz_try block must not be left by a jump of another kind.
        access.Call([&] {
            container = pdf_resolve_indirect(ctx, a);
            length = pdf_array_len(ctx, a);
        });
        // For an array of 3 items, 0 to 3 pass and 3 means the place after the last item; -1 and 4
        // are refused before anything changes.
        if (index < 0 || index > length) CoreErrors::Raise(kVxErrBadParameter);
        access.Call([&] { change(ctx, a, v, length); });
        access.Handles().PlacedIn(ctx, value, container);
        access.Changed();
    });
}

void COS_ArrayPut(CosObj array, ASInt32 index, CosObj value)
{
    ChangeArray(array, index, value, [&](fz_context* ctx, pdf_obj* a, pdf_obj* v, int length) {
        // pdf_array_put replaces an existing item, so the place after the last one needs a push.
        if (index == length)
            pdf_array_push(ctx, a, v);
        else
            pdf_array_put(ctx, a, index, v);
    });
}

void COS_ArrayInsert(CosObj array, ASInt32 index, CosObj value)
{
    // Later items move up by one: inserting x at 1 into a, b gives a, x, b. MuPDF takes the length
    // itself as an index here, so appending needs no branch.
    ChangeArray(array, index, value,
                [&](fz_context* ctx, pdf_obj* a, pdf_obj* v, int) { pdf_array_insert(ctx, a, v, index); });
}

ASInt32 COS_ArrayLength(CosObj array)
{
    // Gives 0 for an object that is not an array, as for an empty one.
    return ValueOf<ASInt32>(array, 0, [](fz_context* ctx, pdf_obj* o) { return pdf_array_len(ctx, o); });
}

void COS_ArrayRemove(CosObj array, CosObj value)
{
    EntryGuard::Run([&] { CosObjects::ArrayRemove(array, value); });
}

void COS_ArrayRemoveAt(CosObj array, ASInt32 index)
{
    EntryGuard::Run([&] {
        CosAccess access(array);
        pdf_obj* a = access.Array(array);
        int length = 0;
        access.Call([&] { length = pdf_array_len(access.Ctx(), a); });
        // Here the length itself is refused, unlike in ChangeArray, since no item stands there: 3
        // items allow 0 to 2.
        if (index < 0 || index >= length) CoreErrors::Raise(kVxErrBadParameter);
        access.Call([&] { pdf_array_delete(access.Ctx(), a, index); });
        access.Changed();
    });
}

// Method 2 is RC4: the output has the size of the input.
void COS_CryptData(ASInt32 method, const char* key, ASInt32 keyLength, const char* data, ASInt32 length, char* out)
{
    // With length 0 both data and out may be null and nothing is written; the key is required even
    // then.
    if (method != kCryptRc4 || !key || keyLength <= 0 || length < 0 || (length > 0 && (!data || !out)))
        CoreErrors::Raise(kVxErrBadParameter);
    // The state lives for one call, so each call starts the key stream anew: data split over two
    // calls does not give the result of one call. Running the output through again with the same
    // key restores the input.
    fz_arc4 state;
    fz_arc4_init(&state, reinterpret_cast<const unsigned char*>(key), static_cast<size_t>(keyLength));
    fz_arc4_encrypt(&state, reinterpret_cast<unsigned char*>(out), reinterpret_cast<const unsigned char*>(data),
                    static_cast<size_t>(length));
}
}  // namespace

// The functions above are local to this file, so callers reach them through the table; a new entry
// needs its line here as well.
void COSTableEntries::Fill(HFT table)
{
    VX_PUT_ENTRY(table, COS_DocGetRoot);
    VX_PUT_ENTRY(table, COS_DocGetInfoDict);
    VX_PUT_ENTRY(table, COS_ObjGetType);
    VX_PUT_ENTRY(table, COS_ObjIsIndirect);
    VX_PUT_ENTRY(table, COS_ObjGetID);
    VX_PUT_ENTRY(table, COS_ObjGetDoc);
    VX_PUT_ENTRY(table, COS_ObjEqual);
    VX_PUT_ENTRY(table, COS_ObjEnum);
    VX_PUT_ENTRY(table, COS_ObjCopy);
    VX_PUT_ENTRY(table, COS_ObjDestroy);
    VX_PUT_ENTRY(table, COS_NewNull);
    VX_PUT_ENTRY(table, COS_NewBoolean);
    VX_PUT_ENTRY(table, COS_NewInteger);
    VX_PUT_ENTRY(table, COS_NewReal);
    VX_PUT_ENTRY(table, COS_NewName);
    VX_PUT_ENTRY(table, COS_NewString);
    VX_PUT_ENTRY(table, COS_NewArray);
    VX_PUT_ENTRY(table, COS_NewDict);
    VX_PUT_ENTRY(table, COS_NewStream);
    VX_PUT_ENTRY(table, COS_StreamGetDict);
    VX_PUT_ENTRY(table, COS_StreamOpen);
    VX_PUT_ENTRY(table, COS_IntegerValue);
    VX_PUT_ENTRY(table, COS_RealValue);
    VX_PUT_ENTRY(table, COS_BooleanValue);
    VX_PUT_ENTRY(table, COS_NameValue);
    VX_PUT_ENTRY(table, COS_StringValue);
    VX_PUT_ENTRY(table, COS_StringCopy);
    VX_PUT_ENTRY(table, COS_StringCopyToBuffer);
    VX_PUT_ENTRY(table, COS_StringSetValue);
    VX_PUT_ENTRY(table, COS_DictGet);
    VX_PUT_ENTRY(table, COS_DictKnown);
    VX_PUT_ENTRY(table, COS_DictPut);
    VX_PUT_ENTRY(table, COS_DictRemove);
    VX_PUT_ENTRY(table, COS_ArrayGet);
    VX_PUT_ENTRY(table, COS_ArrayPut);
    VX_PUT_ENTRY(table, COS_ArrayInsert);
    VX_PUT_ENTRY(table, COS_ArrayLength);
    VX_PUT_ENTRY(table, COS_ArrayRemove);
    VX_PUT_ENTRY(table, COS_ArrayRemoveAt);
    VX_PUT_ENTRY(table, COS_CryptData);
}

}  // namespace vx::core
