#pragma once

namespace vx::core {

// What an area above the document keeps for its pages (the page texts): the document owns it,
// so it goes with the document, and tells it when a page's contents change.
class PageContentsCache {
public:
    virtual ~PageContentsCache() = default;
    virtual void Forget(int pageObject) = 0;
};

}  // namespace vx::core
