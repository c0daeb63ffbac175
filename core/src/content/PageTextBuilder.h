#pragma once

#include <functional>
#include <memory>

#include "content/PageText.h"
#include "content/PageWords.h"

namespace vx::core {

class PdPage;

// Reads a page's text, and its objects when asked, from the display list of its contents. Call
// under the document's lock.
class PageTextBuilder {
public:
    static std::unique_ptr<PageText> Build(PdPage& page, bool withObjects);
    // The same words as Build gives, without their positions, into arrays reused from the last
    // page. When `wantText`, once it has seen them, asks for it, also the page's text as
    // Build(page, false) gives it, from the same reading; else null.
    using WantText = std::function<bool(PageWords&)>;
    static std::unique_ptr<PageText> ReadWords(PdPage& page, PageWords& words, const WantText& wantText = {});
};

}  // namespace vx::core
