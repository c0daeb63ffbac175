/*
 * Records a page's deletion by keeping its Cos object and index, so that Undo can put the same
 * page back. Create it while the page is still in the document, because the constructor fetches it
 * by index.
 */
#include "CVxAVUndoPDDocDeletePage.h"

#include "VxTableCells.h"
#include "tables/PDModelTable.h"

namespace {

constexpr const char* kSource = "CVxAVUndoActions";

}  // namespace

CVxAVUndoPDDocDeletePage::CVxAVUndoPDDocDeletePage(PDDoc doc, ASInt32 pageIndex)
    : m_cosDoc(VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(doc)), m_index(pageIndex)
{
    const PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(doc, pageIndex);
    try {
        m_page = VX_ENTRY(gPDModelHFT, PDModel_PageGetCosObj)(page);
    } catch (...) {
        // The page is released on failure too; a constructor that throws runs no destructor.
        VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);
        throw;
    }
    VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);
}

int CVxAVUndoPDDocDeletePage::Undo()
{
    return Guarded(kSource, "CVxAVUndoPDDocDeletePage::Undo", __LINE__, [this] {
        const PDDoc doc = VX_ENTRY(gPDModelHFT, PDModel_DocFromCosDoc)(m_cosDoc);
        // The page goes in after the given one: page 4 after 3, page 0 after -1.
        VX_ENTRY(gPDModelHFT, PDModel_DocReinsertPages)(doc, m_index - 1, m_page);
        return 1;
    });
}

int CVxAVUndoPDDocDeletePage::Redo()
{
    return Guarded(kSource, "CVxAVUndoPDDocDeletePage::Redo", __LINE__, [this] {
        const PDDoc doc = VX_ENTRY(gPDModelHFT, PDModel_DocFromCosDoc)(m_cosDoc);
        VX_ENTRY(gPDModelHFT, PDModel_DocDeletePages)(doc, m_index, m_index, nullptr, nullptr);
        return 1;
    });
}
