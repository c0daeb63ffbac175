/*
 * Implements the typed value by visiting the alternative its variant holds: Type, Clone and Owns
 * each pick a lambda by that alternative's type. Texts, blocks and sub-cabinets sit in unique
 * pointers with their own deleters, so destroying or replacing a value frees what it owned.
 */
#include "CabinetValue.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "Cabinet.h"
#include "text/CoreTextEntries.h"

namespace vx::core {

// Defined here because Cabinet is complete in this file; the header only declares it, and deleting
// an incomplete type would not run its destructor.
void CabinetDeleter::operator()(Cabinet* cabinet) const { delete cabinet; }

void TextDeleter::operator()(_t_ASText* text) const { ASExtra_TextDestroy(text); }

// Blocks come from AS_MemAlloc, which is malloc.
void BlockDeleter::operator()(void* block) const { std::free(block); }

CabinetBinary CabinetBinary::Copy(const void* bytes, ASInt32 size)
{
    // AS_MemAlloc's allocator, so the copy is freed like a block a caller put.
    void* copy = std::malloc(size ? size : 1);
    // At least one byte is requested, since malloc(0) may return null and null must mean out of
    // memory here.
    if (!copy) throw std::bad_alloc();
    // With size 0 the source may be null, as an empty vector's data() can be, and memcpy must not
    // be given null.
    if (size) std::memcpy(copy, bytes, size);
    return {std::unique_ptr<void, BlockDeleter>(copy), size};
}

namespace {

// Joins several lambdas into one object with an overloaded call operator, from which std::visit
// picks the match.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Spelled out for compilers without C++20's deduction for aggregates (clang 14).
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

// There is no catch-all lambda, so an alternative added to Data that none of these accepts fails
// to compile here.
CabinetValueType CabinetValue::Type() const
{
    return std::visit(Overloaded{
                          [](bool) { return kCabTypeBool; },
                          [](ASInt32) { return kCabTypeInt; },
                          [](Atom) { return kCabTypeAtom; },
                          [](double) { return kCabTypeDouble; },
                          [](const std::string&) { return kCabTypeString; },
                          [](const TextPtr&) { return kCabTypeText; },
                          [](const CabinetBinary&) { return kCabTypeBinary; },
                          [](const CabinetPtr&) { return kCabTypeCabinet; },
                      },
                      m_data);
}

CabinetValue CabinetValue::Clone() const
{
    // The unique pointers cannot be copied, so their three kinds duplicate the object itself. The
    // generic lambda takes the rest, which copy as plain values.
    return std::visit(Overloaded{
                          [](const TextPtr& text) { return CabinetValue(TextPtr(ASExtra_TextDup(text.get()))); },
                          [](const CabinetBinary& binary) { return CabinetValue(CabinetBinary::Copy(binary.block.get(), binary.size)); },
                          [](const CabinetPtr& cabinet) { return CabinetValue(cabinet->Clone()); },
                          [](const auto& plain) { return CabinetValue(plain); },
                      },
                      m_data);
}

// Compares addresses one level deep: an object held inside a sub-cabinet is not found.
bool CabinetValue::Owns(const void* object) const
{
    return std::visit(Overloaded{
                          [&](const TextPtr& text) { return text.get() == object; },
                          [&](const CabinetBinary& binary) { return binary.block.get() == object; },
                          [&](const CabinetPtr& cabinet) { return cabinet.get() == object; },
                          [](const auto&) { return false; },
                      },
                      m_data);
}

// Null for the other kinds. The value keeps ownership of the cabinet returned.
Cabinet* CabinetValue::AsCabinet() const
{
    const CabinetPtr* cabinet = As<CabinetPtr>();
    return cabinet ? cabinet->get() : nullptr;
}

}  // namespace vx::core
