/*
 * Collects the object numbers of all pages, then lends that list to the bookmark optimiser and,
 * when there is a structure tree, to the structure optimiser. The constructor does the collecting,
 * and Optimize changes nothing when it failed, since a page missing from the list would make good
 * links look dead.
 */
#include "CQzOptimizer.h"

#include <algorithm>

#include "Cos/CQzCosObj.h"
#include "Optimizers/CQzBmkOptimizer.h"
#include "Optimizers/CQzPdsOptimizer.h"
#include "Utilities/QzGuard.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"
#include "tables/PDSWriteTable.h"

namespace {
constexpr const char* kSource = "Utilities\\CQzOptimizer";
}  // namespace

CQzOptimizer::CQzOptimizer(PDDoc doc) : CQzOptimizerBase(doc, nullptr) { m_pagesKnown = CollectPageIds(); }

bool CQzOptimizer::CollectPageIds()
{
    bool complete = true;
    const bool listed = QZ_GUARDED(kSource, "CQzOptimizer::CollectPageIds", [&] {
        const int count = QZ_CALL(gPDModelHFT, PDModel_DocGetNumPages)(m_doc);
        m_pageIds.reserve(static_cast<size_t>(std::max(count, 0)));
        for (int i = 0; i < count && complete; ++i) {
            const PDPage page = QZ_CALL(gPDModelHFT, PDModel_DocAcquirePage)(m_doc, i);
            int number = 0;
            complete = QZ_GUARDED(kSource, "CQzOptimizer::CollectPageIds", [&] {
                number = QZ_CALL(gCOSHFT, COS_ObjGetID)(QZ_CALL(gPDModelHFT, PDModel_PageGetCosObj)(page));
            });
            // The inner guard catches a failed read, so the acquired page is released in that case
            // too.
            QZ_CALL(gPDModelHFT, PDModel_PageRelease)(page);
            m_pageIds.push_back(number);
        }
    });
    // IsPageId searches by halves and needs ascending order, whereas page order says nothing about
    // object numbers.
    std::sort(m_pageIds.begin(), m_pageIds.end());
    return listed && complete;
}

bool CQzOptimizer::Optimize()
{
    if (!m_pagesKnown) return false;
    CQzBmkOptimizer(m_doc, m_pageIds).Optimize();
    QZ_LOG_AND_GO_ON(kSource, "CQzOptimizer::Optimize", [&] {
        CosObj root;
        if (!QZ_CALL(gPDSReadHFT, PDSRead_GetStructTreeRoot)(m_doc, &root)) return;
        if (QZ_CALL(gCOSHFT, COS_ObjGetType)(root) == kQzCosDict)
            CQzPdsOptimizer(m_doc, root, m_pageIds).Optimize();
        else
            QZ_CALL(gPDSWriteHFT, PDSWrite_RemoveStructTreeRoot)(m_doc);
    });
    return true;
}
