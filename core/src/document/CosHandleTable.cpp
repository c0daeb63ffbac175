/*
 * Gives MuPDF objects lasting 64-bit handle values and turns them back into objects. A shared map
 * from tag to document, with its own mutex, finds a value's owner; the maps inside a table rely on
 * the document's lock. Wrap finds or adds an entry, and each entry holds its own references, so
 * code that changes or removes one must drop them and keep the lookup maps in step.
 */
#include "CosHandleTable.h"

#include <atomic>
#include <mutex>

#include "errors/CoreErrors.h"
#include "runtime/MuPdfCall.h"
#include "document/ObjectRebinder.h"
#include "document/PdDocument.h"

namespace vx::core {

namespace {
// Both counters start at 1, leaving the id 0 to the null object.
std::atomic<uint32_t> gNextTag{1};
std::atomic<uint32_t> gNextIndex{1};

std::mutex& OwnersMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::unordered_map<uint32_t, PdDocument*>& Owners()
{
    static std::unordered_map<uint32_t, PdDocument*> owners;
    return owners;
}

uint32_t TagOf(CosObj obj) { return static_cast<uint32_t>(obj.id); }
uint32_t IndexOf(CosObj obj) { return static_cast<uint32_t>(obj.id >> 32); }
}  // namespace

CosHandleTable::CosHandleTable(PdDocument& owner) : m_tag(gNextTag++)
{
    std::lock_guard lock(OwnersMutex());
    Owners()[m_tag] = &owner;
}

CosHandleTable::~CosHandleTable()
{
    std::lock_guard lock(OwnersMutex());
    Owners().erase(m_tag);
}

PdDocument& CosHandleTable::OwnerOf(CosObj obj)
{
    PdDocument* owner = nullptr;
    {
        std::lock_guard lock(OwnersMutex());
        auto found = Owners().find(TagOf(obj));
        if (found != Owners().end()) owner = found->second;
    }
    if (!owner || obj.id == 0) CoreErrors::Raise(kVxErrBadParameter);
    return PdDocument::FromHandle(owner->Handle());
}

// Index 3 with tag 2 gives 0x0000000300000002; TagOf takes the low half and IndexOf the high half.
CosObj CosHandleTable::ValueOf(uint32_t index) const { return CosObj{(uint64_t(index) << 32) | m_tag}; }

CosObj CosHandleTable::Wrap(fz_context* ctx, pdf_obj* obj, pdf_obj* container)
{
    int isNull = 1;
    // pdf_is_null resolves references and can throw, hence Run. A reference to a missing object
    // counts as null.
    if (ASErrorCode code = MuPdfCall::Run(ctx, [&] { isNull = !obj || pdf_is_null(ctx, obj); })) CoreErrors::Raise(code);
    if (isNull) return CosObj{};
    if (pdf_is_indirect(ctx, obj)) {
        // MuPDF can hold several objects for one reference, so the number identifies it, not the
        // pointer.
        auto found = m_byNumber.find(pdf_to_num(ctx, obj));
        return found != m_byNumber.end() ? ValueOf(found->second) : Add(ctx, obj, nullptr);
    }
    auto found = m_byPointer.find(obj);
    if (found == m_byPointer.end()) return Add(ctx, obj, container);
    CosObj value = ValueOf(found->second);
    if (container) PlacedIn(ctx, value, container);
    return value;
}

CosObj CosHandleTable::Add(fz_context* ctx, pdf_obj* obj, pdf_obj* container)
{
    uint32_t index = gNextIndex++;
    // The kept reference also stops the object's address from being reused, which would make
    // m_byPointer match a different object.
    m_entries[index] = Entry{pdf_keep_obj(ctx, obj), pdf_keep_obj(ctx, container)};
    if (pdf_is_indirect(ctx, obj))
        m_byNumber[pdf_to_num(ctx, obj)] = index;
    else
        m_byPointer[obj] = index;
    return ValueOf(index);
}

const CosHandleTable::Entry& CosHandleTable::EntryOf(CosObj obj) const
{
    auto found = TagOf(obj) == m_tag ? m_entries.find(IndexOf(obj)) : m_entries.end();
    if (found == m_entries.end()) CoreErrors::Raise(kVxErrBadParameter);
    return found->second;
}

pdf_obj* CosHandleTable::Object(CosObj obj) const { return obj.id == 0 ? nullptr : EntryOf(obj).object; }

pdf_obj* CosHandleTable::Container(CosObj obj) const { return obj.id == 0 ? nullptr : EntryOf(obj).container; }

void CosHandleTable::PlacedIn(fz_context* ctx, CosObj value, pdf_obj* container)
{
    if (value.id == 0 || pdf_is_indirect(ctx, Object(value))) return;
    Entry& entry = m_entries[IndexOf(value)];
    // Keep comes before drop because the new container may be the one already stored.
    pdf_keep_obj(ctx, container);
    pdf_drop_obj(ctx, entry.container);
    entry.container = container;
}

void CosHandleTable::Replace(fz_context* ctx, CosObj obj, pdf_obj* replacement)
{
    Entry& entry = const_cast<Entry&>(EntryOf(obj));
    // The old pointer key must go before its object is dropped; the index stays, so handles
    // already given out remain valid.
    m_byPointer.erase(entry.object);
    pdf_drop_obj(ctx, entry.object);
    entry.object = pdf_keep_obj(ctx, replacement);
    m_byPointer[replacement] = IndexOf(obj);
}

void CosHandleTable::Forget(fz_context* ctx, CosObj obj)
{
    // A copy, since erasing the entry below would leave a reference dangling before the drops.
    const Entry entry = EntryOf(obj);
    if (pdf_is_indirect(ctx, entry.object))
        m_byNumber.erase(pdf_to_num(ctx, entry.object));
    else
        m_byPointer.erase(entry.object);
    m_entries.erase(IndexOf(obj));
    pdf_drop_obj(ctx, entry.object);
    pdf_drop_obj(ctx, entry.container);
}

void CosHandleTable::Rebind(fz_context* ctx, pdf_document* from, pdf_document* to)
{
    ObjectRebinder rebinder(ctx, from, to);
    // These keys are the old objects' addresses and are rebuilt in the loop. m_byNumber stays,
    // which relies on references keeping their numbers.
    m_byPointer.clear();
    for (auto& [index, entry] : m_entries) {
        // Both objects are rebound before the old ones are dropped, as the rebinder works from
        // them.
        Entry rebound{rebinder.Rebound(entry.object), rebinder.Rebound(entry.container)};
        pdf_drop_obj(ctx, entry.object);
        pdf_drop_obj(ctx, entry.container);
        entry = rebound;
        if (!pdf_is_indirect(ctx, entry.object)) m_byPointer[entry.object] = index;
    }
}

void CosHandleTable::DropAll(fz_context* ctx)
{
    for (auto& [index, entry] : m_entries) {
        pdf_drop_obj(ctx, entry.object);
        pdf_drop_obj(ctx, entry.container);
    }
    m_entries.clear();
    m_byNumber.clear();
    m_byPointer.clear();
}

}  // namespace vx::core
