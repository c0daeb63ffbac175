/*
 * Holds a page for the length of one scope, from the acquire in the constructor to the release in
 * the destructor.
 */
#include "CVxAVUndoPage.h"

#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "tables/PDModelTable.h"

CVxAVUndoPage::CVxAVUndoPage(CosObj page) : m_page(VX_ENTRY(gPDModelHFT, PDModel_PageAcquireFromCosObj)(page)) {}

CVxAVUndoPage::~CVxAVUndoPage()
{
    // An error leaving a destructor would end the program, so it stops here.
    QZ_LOG_AND_GO_ON("CVxAVUndoActions", "CVxAVUndoPage::~CVxAVUndoPage",
               [this] { VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(m_page); });
}

ASInt32 CVxAVUndoPage::Number() const
{
    return VX_ENTRY(gPDModelHFT, PDModel_PageGetNumber)(m_page);
}
