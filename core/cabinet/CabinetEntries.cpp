/*
 * Turns the table's C-style calls into calls on Cabinet objects. Handles, keys and handed-over
 * values are checked for null, getters then read through Lookup, and putters wrap the value in its
 * owning type and pass it to Store. Raw pointers that getters return stay owned by the cabinet,
 * while new, duplicated and detached cabinets belong to the caller.
 */
#include "CabinetEntries.h"

#include <type_traits>

#include "Cabinet.h"
#include "CabinetHooks.h"
#include "tables/ASExtraTable.h"

namespace vx::core {

// Compares each function's type with the table's pointer type at compile time, so a changed
// parameter stops the build instead of corrupting calls through the table. The leading :: picks
// the table's global types over names in this namespace.
static_assert(std::is_same_v<decltype(&ASExtra_CabNew), ::ASExtra_CabNew_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_CabKnown), ::ASExtra_CabKnown_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_CabRemove), ::ASExtra_CabRemove_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_CabGetBool), ::ASExtra_CabGetBool_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_CabPutBool), ::ASExtra_CabPutBool_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_CabGetInt), ::ASExtra_CabGetInt_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_CabPutInt), ::ASExtra_CabPutInt_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_CabGetDouble), ::ASExtra_CabGetDouble_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_CabPutDouble), ::ASExtra_CabPutDouble_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_CabGetText), ::ASExtra_CabGetText_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_CabPutText), ::ASExtra_CabPutText_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_CabGetCab), ::ASExtra_CabGetCab_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_CabPutCab), ::ASExtra_CabPutCab_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_CabChangeCount), ::ASExtra_CabChangeCount_Proc>);

namespace {

// The value under the key when it holds a T, else null.
template <typename T>
const T* Lookup(Cab cab, const char* key)
{
    const CabinetValue* value = Cabinet::FromHandle(cab).Find(RequireCabinetArgument(key));
    return value ? value->As<T>() : nullptr;
}

// T comes from the default, and the stored type must match it exactly with no conversion: an
// integer 3 read through ASExtra_CabGetDouble gives the default, not 3.0.
template <typename T>
T LookupOr(Cab cab, const char* key, T defaultValue)
{
    const T* stored = Lookup<T>(cab, key);
    return stored ? *stored : defaultValue;
}

// Callers that hand over ownership check the key first, so a refusal leaves it with them.
template <typename T>
void Store(Cab cab, const char* key, T value)
{
    Cabinet& cabinet = Cabinet::FromHandle(cab);
    cabinet.Put(RequireCabinetArgument(key), CabinetValue(std::move(value)));
}

}  // namespace

// The caller owns the new cabinet until it destroys it or a parent takes it.
Cab ASExtra_CabNew() { return (new Cabinet)->Handle(); }

void ASExtra_CabDestroy(Cab cab)
{
    if (!cab) return;
    Cabinet& cabinet = Cabinet::FromHandle(cab);
    // LeaveParent gives ownership back when there is a parent; otherwise the cabinet is a root and
    // is taken over directly. Either way it is freed once, when owned goes out of scope, and no
    // parent entry still refers to it.
    CabinetPtr owned = cabinet.LeaveParent();
    if (!owned) owned.reset(&cabinet);
}

// The copy has no parent even when cab is a sub-cabinet, so the caller must destroy it or put it
// somewhere.
Cab ASExtra_CabDup(Cab cab) { return Cabinet::FromHandle(cab).Clone().release()->Handle(); }

void ASExtra_CabCopy(Cab source, Cab destination)
{
    Cabinet::FromHandle(source).CopyInto(Cabinet::FromHandle(destination));
}

void ASExtra_CabMakeEmpty(Cab cab) { Cabinet::FromHandle(cab).MakeEmpty(); }

ASBool ASExtra_CabKnown(Cab cab, const char* key)
{
    return Cabinet::FromHandle(cab).Find(RequireCabinetArgument(key)) != nullptr;
}

void ASExtra_CabRemove(Cab cab, const char* key) { Cabinet::FromHandle(cab).Remove(RequireCabinetArgument(key)); }

ASInt32 ASExtra_CabGetType(Cab cab, const char* key)
{
    const CabinetValue* value = Cabinet::FromHandle(cab).Find(RequireCabinetArgument(key));
    return value ? value->Type() : kCabTypeNone;
}

ASBool ASExtra_CabGetBool(Cab cab, const char* key, ASBool defaultValue)
{
    // Read as bool, the type ASExtra_CabPutBool stores, so LookupOr with an ASBool default does
    // not fit. A value put as 5 comes back as 1; the default is returned unaltered.
    const bool* stored = Lookup<bool>(cab, key);
    return stored ? *stored : defaultValue;
}

void ASExtra_CabPutBool(Cab cab, const char* key, ASBool value) { Store(cab, key, value != 0); }

ASInt32 ASExtra_CabGetInt(Cab cab, const char* key, ASInt32 defaultValue) { return LookupOr(cab, key, defaultValue); }

void ASExtra_CabPutInt(Cab cab, const char* key, ASInt32 value) { Store(cab, key, value); }

double ASExtra_CabGetDouble(Cab cab, const char* key, double defaultValue) { return LookupOr(cab, key, defaultValue); }

void ASExtra_CabPutDouble(Cab cab, const char* key, double value) { Store(cab, key, value); }

Atom ASExtra_CabGetAtom(Cab cab, const char* key, Atom defaultValue) { return LookupOr(cab, key, defaultValue); }

// The pointer is good only while the entry stays: replacing or removing the key frees the text.
ASText ASExtra_CabGetText(Cab cab, const char* key)
{
    const TextPtr* text = Lookup<TextPtr>(cab, key);
    return text ? text->get() : nullptr;
}

void ASExtra_CabPutText(Cab cab, const char* key, ASText value)
{
    RequireCabinetArgument(value);
    // Putting back the text already there must not free it.
    if (Cabinet::FromHandle(cab).Holds(RequireCabinetArgument(key), value)) return;
    Store(cab, key, TextPtr(value));
}

void ASExtra_CabPutBinary(Cab cab, const char* key, void* block, ASInt32 size)
{
    // The checks come before the block gets an owner, so a refused call does not free it. A size
    // of 0 is accepted, but the block must still not be null.
    if (size < 0) RaiseCabinetBadParameter();
    RequireCabinetArgument(block);
    if (Cabinet::FromHandle(cab).Holds(RequireCabinetArgument(key), block)) return;
    Store(cab, key, CabinetBinary{std::unique_ptr<void, BlockDeleter>(block), size});
}

Cab ASExtra_CabGetCab(Cab cab, const char* key)
{
    const CabinetPtr* child = Lookup<CabinetPtr>(cab, key);
    return child ? (*child)->Handle() : nullptr;
}

void ASExtra_CabPutCab(Cab cab, const char* key, Cab value)
{
    Cabinet& parent = Cabinet::FromHandle(cab);
    Cabinet& child = Cabinet::FromHandle(value);
    RequireCabinetArgument(key);
    // Runs before a CabinetPtr is built, since that pointer would free the child during the error.
    // Unlike a text, a cabinet already under this key is refused when put again, because it has a
    // parent.
    if (!parent.CanAdopt(child)) RaiseCabinetBadParameter();
    Store(cab, key, CabinetPtr(&child));
}

Cab ASExtra_CabDetachCab(Cab cab, const char* key)
{
    // Null for a missing key and equally for a key that holds something other than a cabinet; the
    // entry then stays.
    CabinetPtr child = Cabinet::FromHandle(cab).Detach(RequireCabinetArgument(key));
    return child ? child.release()->Handle() : nullptr;
}

// Compare counts for equality only: the unsigned count turns negative here once it passes
// 2147483647.
ASInt32 ASExtra_CabChangeCount(Cab cab) { return static_cast<ASInt32>(Cabinet::FromHandle(cab).Changes()); }

const char* ASExtra_CabGetKind4Value(Cab cab, const char* key)
{
    const std::string* text = Lookup<std::string>(cab, key);
    return text ? text->c_str() : nullptr;
}

const void* ASExtra_CabGetKind10Value(Cab cab, const char* key, ASInt32* size)
{
    const CabinetBinary* binary = Lookup<CabinetBinary>(cab, key);
    // Set on a miss too, so the caller's size does not keep an old value next to a null block.
    if (size) *size = binary ? binary->size : 0;
    return binary ? binary->block.get() : nullptr;
}

}  // namespace vx::core
