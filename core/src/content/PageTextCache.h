#pragma once

#include <map>
#include <memory>
#include <vector>

#include "content/PageText.h"

namespace vx::core {

class PdDocument;
class PdPage;

// The text of a document's pages, by page object, read on first use and kept until the page's
// contents change. A replaced text stays readable until the document goes, so a caller still
// walking it is not left with freed lines. Used under the document's lock.
class PageTextCache {
public:
    explicit PageTextCache(PdDocument& owner) : m_owner(owner) {}

    PageText& Get(PdPage& page);
    // The text of the page with that number, acquired for the moment.
    PageText& OfPage(int index);
    void Forget(int pageObject);

private:
    PdDocument& m_owner;
    std::map<int, std::unique_ptr<PageText>> m_texts;
    std::vector<std::unique_ptr<PageText>> m_replaced;
};

}  // namespace vx::core
