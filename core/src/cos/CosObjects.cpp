/*
 * Does the work behind the object entries: telling types, comparing, enumerating, copying,
 * deleting and changing strings. Each operation opens a CosAccess, gets the pdf_obj behind the
 * handle and keeps MuPDF calls inside a guard. Where a temporary object must be dropped even on
 * failure, MuPdfCall::Run returns the error code, the cleanup runs, and the error is raised
 * afterwards. New objects are handed to Adopt, which gives the handle returned to the caller.
 */
#include "CosObjects.h"

#include <utility>
#include <vector>

#include "cos/CosDeepCopy.h"
#include "document/PdDocument.h"

namespace vx::core {

namespace {
// These numbers leave through COS_ObjGetType, from kNull as 0 to kStream as 8, so their order must
// stay; IsScalar also depends on it.
enum CosType { kNull, kInteger, kReal, kBoolean, kName, kString, kDict, kArray, kStream };

int TypeOfObject(fz_context* ctx, pdf_obj* o)
{
    if (pdf_is_null(ctx, o)) return kNull;
    // Tested before the dictionary, because a reference to a stream also passes pdf_is_dict.
    if (pdf_is_stream(ctx, o)) return kStream;
    if (pdf_is_int(ctx, o)) return kInteger;
    if (pdf_is_real(ctx, o)) return kReal;
    if (pdf_is_bool(ctx, o)) return kBoolean;
    if (pdf_is_name(ctx, o)) return kName;
    if (pdf_is_string(ctx, o)) return kString;
    if (pdf_is_dict(ctx, o)) return kDict;
    return pdf_is_array(ctx, o) ? kArray : kNull;
}

// Covers 1 to 4: integer, real, boolean and name. Strings are left out, so Equal does not compare
// them by content.
bool IsScalar(int type) { return type >= kInteger && type <= kName; }

bool SameObject(fz_context* ctx, pdf_obj* a, pdf_obj* b)
{
    if (a == b) return true;
    // Two references to one object may be separate pdf_obj values, so they are matched by object
    // number.
    return pdf_is_indirect(ctx, a) && pdf_is_indirect(ctx, b) && pdf_to_num(ctx, a) == pdf_to_num(ctx, b);
}

// Entries of a dictionary or items of an array (keys null), read in one MuPDF call.
struct Members {
    std::vector<pdf_obj*> keys;
    std::vector<pdf_obj*> values;
    pdf_obj* container = nullptr;
};

Members MembersOf(CosAccess& access, pdf_obj* o)
{
    fz_context* ctx = access.Ctx();
    Members members;
    int count = 0;
    bool isDict = false;
    access.Call([&] {
        members.container = pdf_resolve_indirect(ctx, o);
        isDict = pdf_is_dict(ctx, o);
        count = isDict ? pdf_dict_len(ctx, o) : pdf_array_len(ctx, o);
    });
    // The vectors are sized between the two MuPDF calls, because an allocation may throw and a C++
    // exception must not cross an fz_try block.
    members.keys.resize(count);
    members.values.resize(count);
    access.Call([&] {
        for (int i = 0; i < count; ++i) {
            members.keys[i] = isDict ? pdf_dict_get_key(ctx, o, i) : nullptr;
            members.values[i] = isDict ? pdf_dict_get_val(ctx, o, i) : pdf_array_get(ctx, o, i);
        }
    });
    return members;
}
}  // namespace

ASInt32 CosObjects::TypeOf(CosObj obj)
{
    if (obj.id == 0) return kNull;
    CosAccess access(obj);
    pdf_obj* o = access.Object(obj);
    int type = kNull;
    access.Call([&] { type = TypeOfObject(access.Ctx(), o); });
    return type;
}

bool CosObjects::Equal(CosObj a, CosObj b)
{
    if (a == b) return true;
    // Different owners mean different documents, whose objects do not count as equal.
    if (a.id == 0 || b.id == 0 || &CosHandleTable::OwnerOf(a) != &CosHandleTable::OwnerOf(b)) return false;
    CosAccess access(a);
    pdf_obj* x = access.Object(a);
    pdf_obj* y = access.Object(b);
    fz_context* ctx = access.Ctx();
    bool equal = false;
    access.Call([&] {
        int type = TypeOfObject(ctx, x);
        // Separate handles are equal for direct scalars of the same type and value: two direct
        // integers 1 match, but 1 and 1.0 do not, nor do two references.
        equal = !pdf_is_indirect(ctx, x) && !pdf_is_indirect(ctx, y) && IsScalar(type) &&
                type == TypeOfObject(ctx, y) && !pdf_objcmp(ctx, x, y);
    });
    return equal;
}

bool CosObjects::Enumerate(CosObj obj, CosObjEnumProc proc, void* clientData)
{
    if (!proc) CoreErrors::Raise(kVxErrBadParameter);
    if (obj.id == 0) return true;
    CosAccess access(obj);
    pdf_obj* o = access.Object(obj);
    int type = kNull;
    access.Call([&] { type = TypeOfObject(access.Ctx(), o); });
    if (type != kDict && type != kStream && type != kArray) CoreErrors::Raise(kVxErrBadParameter);
    Members members = MembersOf(access, o);
    // All members are wrapped before the first callback, so a callback that edits the container
    // does not disturb the loop.
    std::vector<std::pair<CosObj, CosObj>> pairs;
    for (size_t i = 0; i < members.values.size(); ++i)
        pairs.emplace_back(access.Wrap(members.keys[i]), access.Wrap(members.values[i], members.container));
    // The callback stops the walk by returning false, which is also the result; an array passes a
    // null key with each item.
    for (const auto& [key, value] : pairs)
        if (!proc(key, value, clientData)) return false;
    return true;
}

// A reference into another document cannot be kept: across documents indirect members are copied.
CosObj CosObjects::Copy(CosObj obj, CosDoc target, bool copyIndirect)
{
    if (obj.id == 0) return obj;
    CosAccess source(obj);
    CosAccess into(target);
    pdf_obj* o = source.Object(obj);
    if (&source.Document() != &into.Document()) return CopyAcross(source, into, o);
    return copyIndirect ? CopyDeepWithin(into, o) : CopyWithin(into, o);
}

CosObj CosObjects::CopyDeepWithin(CosAccess& access, pdf_obj* object)
{
    CosDeepCopy copier(access.Ctx(), access.Pdf());
    pdf_obj* made = nullptr;
    access.Call([&] { made = copier.Copy(object); });
    access.Changed();
    return access.Adopt(made);
}

CosObj CosObjects::CopyWithin(CosAccess& access, pdf_obj* object)
{
    fz_context* ctx = access.Ctx();
    fz_buffer* data = nullptr;
    pdf_obj* copy = nullptr;
    pdf_obj* made = nullptr;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        // Copies nested arrays and dictionaries, while references inside still point to the same
        // objects.
        copy = pdf_deep_copy_obj(ctx, pdf_resolve_indirect(ctx, object));
        if (pdf_is_stream(ctx, object)) {
            data = pdf_load_raw_stream(ctx, object);
            made = pdf_add_stream(ctx, access.Pdf(), data, copy, 1);
        } else if (pdf_is_indirect(ctx, object)) {
            made = pdf_add_object(ctx, access.Pdf(), copy);
        } else {
            // The copy is dropped below in every case, so a direct result needs a reference of its
            // own.
            made = pdf_keep_obj(ctx, copy);
        }
    });
    // Both drops accept null, so they also serve when the guarded call failed early.
    fz_drop_buffer(ctx, data);
    pdf_drop_obj(ctx, copy);
    if (code) CoreErrors::Raise(code);
    return access.Adopt(made);
}

CosObj CosObjects::CopyAcross(CosAccess& source, CosAccess& target, pdf_obj* object)
{
    pdf_obj* made = nullptr;
    source.Call([&] { made = pdf_graft_object(target.Ctx(), target.Pdf(), object); });
    return target.Adopt(made);
}

void CosObjects::Destroy(CosObj obj)
{
    if (obj.id == 0) return;
    CosAccess access(obj);
    pdf_obj* o = access.Object(obj);
    fz_context* ctx = access.Ctx();
    // Only an indirect object can be deleted from the document; for a direct one just the handle
    // is forgotten and its container keeps the value.
    if (pdf_is_indirect(ctx, o)) access.Call([&] { pdf_delete_object(ctx, access.Pdf(), pdf_to_num(ctx, o)); });
    access.Handles().Forget(ctx, obj);
    access.Changed();
}

CosObj CosObjects::Made(CosAccess& access, pdf_obj* made, bool indirect)
{
    if (!indirect) return access.Adopt(made);
    access.Changed();
    pdf_obj* reference = nullptr;
    ASErrorCode code = MuPdfCall::Run(access.Ctx(), [&] { reference = pdf_add_object(access.Ctx(), access.Pdf(), made); });
    // The document holds its own reference to the added object, so this one is dropped whether or
    // not adding worked.
    pdf_drop_obj(access.Ctx(), made);
    if (code) CoreErrors::Raise(code);
    return access.Adopt(reference);
}

void CosObjects::SetString(CosObj obj, const char* bytes, ASInt32 length)
{
    if (length < 0 || (length > 0 && !bytes)) CoreErrors::Raise(kVxErrBadParameter);
    CosAccess access(obj);
    fz_context* ctx = access.Ctx();
    pdf_obj* old = access.Object(obj);
    pdf_obj* container = access.Handles().Container(obj);
    int type = kNull;
    access.Call([&] { type = TypeOfObject(ctx, old); });
    if (type != kString) CoreErrors::Raise(kVxErrBadParameter);
    pdf_obj* replacement = nullptr;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        replacement = pdf_new_string(ctx, bytes ? bytes : "", static_cast<size_t>(length));
        if (pdf_is_indirect(ctx, old)) {
            // Updating under the same number lets every reference to the string see the new value.
            pdf_update_object(ctx, access.Pdf(), pdf_to_num(ctx, old), replacement);
            return;
        }
        for (int i = 0; pdf_is_dict(ctx, container) && i < pdf_dict_len(ctx, container); ++i)
            if (pdf_dict_get_val(ctx, container, i) == old)
                pdf_dict_put(ctx, container, pdf_dict_get_key(ctx, container, i), replacement);
        for (int i = 0; pdf_is_array(ctx, container) && i < pdf_array_len(ctx, container); ++i)
            if (pdf_array_get(ctx, container, i) == old) pdf_array_put(ctx, container, i, replacement);
    });
    // The handle of a direct string must follow the new object. For an indirect one it still holds
    // a valid reference.
    if (!code && !pdf_is_indirect(ctx, old)) access.Handles().Replace(ctx, obj, replacement);
    pdf_drop_obj(ctx, replacement);
    if (code) CoreErrors::Raise(code);
    access.Changed();
}

void CosObjects::ArrayRemove(CosObj array, CosObj value)
{
    CosAccess access(array);
    pdf_obj* a = access.Array(array);
    pdf_obj* v = ValueFor(access, value);
    fz_context* ctx = access.Ctx();
    access.Call([&] {
        for (int i = 0; i < pdf_array_len(ctx, a); ++i)
            if (SameObject(ctx, pdf_array_get(ctx, a, i), v)) {
                // Removes the first match and leaves; with a, b, a, removing a gives b, a. Without
                // a match the array stays as it is.
                pdf_array_delete(ctx, a, i);
                return;
            }
    });
    access.Changed();
}

pdf_obj* CosObjects::ValueFor(CosAccess& access, CosObj value)
{
    // The null handle has no pdf_obj of its own, so MuPDF's constant null stands for it.
    return value.id == 0 ? PDF_NULL : access.Object(value);
}

}  // namespace vx::core
