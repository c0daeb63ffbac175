/*
 * Pairs acquiring a page in the constructor with releasing it in the destructor; copying is
 * deleted, so one page is not released twice.
 */
#include "AcquiredPage.h"

#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"

AcquiredPage::AcquiredPage(PDDoc doc, ASInt32 index, const char* source, const char* function, int callerLine)
    : m_page(VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(doc, index))
{
    // An error that leaves the constructor also keeps the destructor from running, so a null page
    // is not released.
    if (!m_page) VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrBadParameter, source, callerLine, function);
}

AcquiredPage::~AcquiredPage()
{
    VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(m_page);
}
