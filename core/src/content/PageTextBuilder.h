#pragma once

#include <memory>

#include "content/PageText.h"

namespace vx::core {

class PdPage;

// Reads a page's text, and its objects when asked, from the display list of its contents. Call
// under the document's lock.
class PageTextBuilder {
public:
    static std::unique_ptr<PageText> Build(PdPage& page, bool withObjects);
};

}  // namespace vx::core
