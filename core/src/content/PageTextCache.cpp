#include "PageTextCache.h"

#include <mutex>

#include "content/PageTextBuilder.h"
#include "document/PdDocument.h"
#include "page/PdPage.h"

namespace vx::core {

PageText& PageTextCache::Get(PdPage& page)
{
    int key = pdf_to_num(page.Document().Context(), page.Object());
    auto& text = m_texts[key];
    if (!text) text = PageTextBuilder::Build(page);
    return *text;
}

void PageTextCache::Forget(int pageObject)
{
    auto found = m_texts.find(pageObject);
    if (found == m_texts.end()) return;
    if (found->second) m_replaced.push_back(std::move(found->second));
    m_texts.erase(found);
}

PageText& PageTextCache::OfPage(int index)
{
    std::lock_guard lock(m_owner.Mutex());
    PdPage& page = m_owner.AcquirePage(index);
    PageText* text = nullptr;
    try {
        text = &Get(page);
    } catch (...) {
        page.Release();
        throw;
    }
    page.Release();
    return *text;
}

}  // namespace vx::core
