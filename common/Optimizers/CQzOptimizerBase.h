// What the optimisers share: the document and the sorted object numbers of its pages.
#pragma once

#include <vector>

#include "VxTypes.h"

class CQzOptimizerBase {
public:
    // Without shared page numbers the optimiser uses its own (empty until it fills them).
    CQzOptimizerBase(PDDoc doc, const std::vector<int>* sharedPageIds)
        : m_doc(doc), m_pages(sharedPageIds ? sharedPageIds : &m_pageIds)
    {
    }
    CQzOptimizerBase(const CQzOptimizerBase&) = delete;
    CQzOptimizerBase& operator=(const CQzOptimizerBase&) = delete;
    virtual ~CQzOptimizerBase() = default;

    virtual bool Optimize() = 0;

protected:
    bool IsPageId(int objectNumber) const;
    // An indirect reference to a page of the document.
    bool IsPageReference(CosObj obj) const;

    PDDoc m_doc;
    std::vector<int> m_pageIds;
    const std::vector<int>* m_pages;
};
