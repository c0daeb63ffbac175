/*
 * Takes a named resource off a page's resources and puts it there again. Each step reaches the
 * page anew from its stored Cos object, and the action holds category, name and resource itself,
 * so both directions work without the client.
 */
#include "CVxAVUndoAddCosResource.h"

#include "CVxAVUndoPage.h"
#include "VxTableCells.h"
#include "tables/PDModelTable.h"

namespace {

constexpr const char* kSource = "CVxAVUndoActions";

}  // namespace

int CVxAVUndoAddCosResource::Undo()
{
    return Guarded(kSource, "CVxAVUndoAddCosResource::Undo", __LINE__, [this] {
        const CVxAVUndoPage page(m_page);
        VX_ENTRY(gPDModelHFT, PDModel_PageRemoveResource)(page.Get(), m_category.c_str(), m_name.c_str());
        return 1;
    });
}

int CVxAVUndoAddCosResource::Redo()
{
    return Guarded(kSource, "CVxAVUndoAddCosResource::Redo", __LINE__, [this] {
        const CVxAVUndoPage page(m_page);
        VX_ENTRY(gPDModelHFT, PDModel_PageAddResource)(page.Get(), m_category.c_str(), m_name.c_str(), m_resource);
        return 1;
    });
}
