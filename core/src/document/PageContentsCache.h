#pragma once

namespace vx::core {

class PdPage;

// What an area above the document keeps for its pages (the page texts): the document owns it,
// so it goes with the document, and tells it when a page's contents change and when an acquired
// page is let go.
class PageContentsCache {
public:
    virtual ~PageContentsCache() = default;
    virtual void Forget(int pageObject) = 0;
    // The page's last acquisition ended: what was kept for its holders may go.
    virtual void LetGo(const PdPage& page) = 0;
};

}  // namespace vx::core
