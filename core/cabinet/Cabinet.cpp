/*
 * Keeps a tree in which a sub-cabinet is owned by its parent's map entry and points back through
 * m_parent. Changes to m_entries end in NoteChange, which raises the count here and in every
 * ancestor. Put does not check for cycles, so callers ask CanAdopt first.
 */
#include "Cabinet.h"

#include <utility>
#include <vector>

#include "CabinetHooks.h"

namespace vx::core {

Cabinet& Cabinet::FromHandle(Cab handle)
{
    return *reinterpret_cast<Cabinet*>(RequireCabinetArgument(handle));
}

const CabinetValue* Cabinet::Find(std::string_view key) const
{
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? nullptr : &found->second;
}

bool Cabinet::Holds(std::string_view key, const void* object) const
{
    const CabinetValue* value = Find(key);
    return value && value->Owns(object);
}

void Cabinet::Put(std::string_view key, CabinetValue value)
{
    // Linked before the move, which leaves value without its cabinet.
    if (Cabinet* child = value.AsCabinet()) child->m_parent = this;
    const auto found = m_entries.find(key);
    if (found != m_entries.end())
        found->second = std::move(value);
    else
        m_entries.emplace(std::string(key), std::move(value));
    NoteChange();
}

void Cabinet::Remove(std::string_view key)
{
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) return;
    m_entries.erase(found);
    NoteChange();
}

void Cabinet::MakeEmpty()
{
    m_entries.clear();
    NoteChange();
}

CabinetPtr Cabinet::Detach(std::string_view key)
{
    const auto found = m_entries.find(key);
    if (found == m_entries.end() || !found->second.AsCabinet()) return nullptr;
    // Moved out before the erase, which would otherwise free the child.
    CabinetPtr child = std::move(*found->second.As<CabinetPtr>());
    m_entries.erase(found);
    child->m_parent = nullptr;
    NoteChange();
    return child;
}

CabinetPtr Cabinet::LeaveParent()
{
    if (!m_parent) return nullptr;
    for (const auto& [key, value] : m_parent->m_entries) {
        // A child does not store its key, so the parent is searched by identity. The key lies in
        // the entry Detach erases and is not used afterwards.
        if (value.Owns(this)) return m_parent->Detach(key);
    }
    return nullptr;
}

CabinetPtr Cabinet::Clone() const
{
    // The copy is a root with its own count: three entries give 3, whatever the source's count.
    CabinetPtr copy(new Cabinet);
    CopyInto(*copy);
    return copy;
}

void Cabinet::CopyInto(Cabinet& destination) const
{
    // Copies first: the destination may lie inside this cabinet.
    std::vector<std::pair<std::string, CabinetValue>> copies;
    for (const auto& [key, value] : m_entries) copies.emplace_back(key, value.Clone());
    for (auto& [key, value] : copies) destination.Put(key, std::move(value));
}

void Cabinet::NoteChange()
{
    for (Cabinet* cabinet = this; cabinet; cabinet = cabinet->m_parent) ++cabinet->m_changes;
}

bool Cabinet::CanAdopt(const Cabinet& child) const
{
    if (child.m_parent) return false;
    // Starts at this cabinet, so adopting itself is refused too. If A holds B, B cannot adopt A.
    for (const Cabinet* ancestor = this; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor == &child) return false;
    }
    return true;
}

}  // namespace vx::core
