/*
 * Decides whether an object is one of the document's pages by a binary search of *m_pages, which
 * must be sorted ascending beforehand.
 */
#include "CQzOptimizerBase.h"

#include <algorithm>

#include "Utilities/QzGuard.h"
#include "tables/COSTable.h"

bool CQzOptimizerBase::IsPageId(int objectNumber) const
{
    return std::binary_search(m_pages->begin(), m_pages->end(), objectNumber);
}

bool CQzOptimizerBase::IsPageReference(CosObj obj) const
{
    return QZ_CALL(gCOSHFT, COS_ObjIsIndirect)(obj) && IsPageId(QZ_CALL(gCOSHFT, COS_ObjGetID)(obj));
}
