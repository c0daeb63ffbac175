/*
 * Turns each distinct text into a number and back: the low half is the text's position in the
 * deque, the high half a fixed tag.
 */
#include "CoreAtoms.h"

#include <mutex>

namespace vx::core {

namespace {
// The high half carries a tag so that both halves of an atom mean something.
constexpr Atom kAtomTag = 0x56584154UL << 32;
constexpr Atom kIndexMask = 0xFFFFFFFFUL;
}  // namespace

Atom CoreAtoms::FromString(std::string_view text)
{
    {
        std::shared_lock lock(m_mutex);
        auto found = m_byText.find(text);
        if (found != m_byText.end()) return found->second;
    }
    std::unique_lock lock(m_mutex);
    // Searched again, since another thread may have added the text between the two locks.
    auto found = m_byText.find(text);
    if (found != m_byText.end()) return found->second;
    Atom atom = kAtomTag | static_cast<Atom>(m_texts.size());
    // The map's key views this stored copy, because the caller's text may not outlive the call.
    const std::string& stored = m_texts.emplace_back(text);
    m_byText.emplace(stored, atom);
    return atom;
}

const char* CoreAtoms::ToString(Atom atom) const
{
    if ((atom & ~kIndexMask) != kAtomTag) return nullptr;
    std::shared_lock lock(m_mutex);
    size_t index = atom & kIndexMask;
    return index < m_texts.size() ? m_texts[index].c_str() : nullptr;
}

}  // namespace vx::core
