/*
 * Counts, per page and owner, how often the page's content was acquired, and gives out the address
 * of that count record as the content object. Acquire and Release reach the record by the same key
 * under one mutex, and it goes with its last owner.
 */
#include "PageContentHolds.h"

#include "errors/CoreErrors.h"
#include "document/PdDocument.h"
#include "document/PdPage.h"

namespace vx::core {

PageContentHolds& PageContentHolds::Get()
{
    static PageContentHolds holds;
    return holds;
}

PageContentHolds::Key PageContentHolds::KeyOf(PdPage& page)
{
    return {&page.Document(), pdf_to_num(page.Document().Context(), page.Object())};
}

PDPageContent PageContentHolds::Acquire(PdPage& page, void* owner)
{
    Key key = KeyOf(page);
    std::lock_guard lock(m_mutex);
    Hold& hold = m_holds[key];
    ++hold.owners[owner];
    // A std::map never moves its nodes, so this address holds until the record is erased.
    return reinterpret_cast<PDPageContent>(&hold);
}

void PageContentHolds::Release(PdPage& page, void* owner)
{
    Key key = KeyOf(page);
    std::lock_guard lock(m_mutex);
    auto hold = m_holds.find(key);
    if (hold == m_holds.end() || !hold->second.owners.count(owner)) CoreErrors::Raise(kVxErrBadParameter);
    if (--hold->second.owners[owner] == 0) hold->second.owners.erase(owner);
    if (hold->second.owners.empty()) m_holds.erase(hold);
}

}  // namespace vx::core
