#pragma once

#include <map>
#include <mutex>
#include <utility>

#include "tables/PageContentTable.h"

namespace vx::core {

class PdPage;

// The page content objects handed to owners: one per page, counted per owner, alive while any
// owner holds it.
class PageContentHolds {
public:
    static PageContentHolds& Get();

    PDPageContent Acquire(PdPage& page, void* owner);
    // Raises when the owner holds nothing of the page.
    void Release(PdPage& page, void* owner);

private:
    using Key = std::pair<const void*, int>;  // document, page object
    struct Hold {
        std::map<void*, int> owners;
    };
    static Key KeyOf(PdPage& page);

    std::mutex m_mutex;
    std::map<Key, Hold> m_holds;
};

}  // namespace vx::core
