/*
 * Takes back and repeats one value put into a Cos array or dictionary. The factories only record
 * the change. Undo and Redo ask the container for its type on each run and branch on it; a
 * container that is neither array nor dictionary gives 0 and stays untouched.
 */
#include "CVxAVUndoCosAdd.h"

#include "Cos/CQzCosObj.h"
#include "VxTableCells.h"
#include "tables/COSTable.h"

namespace {

constexpr const char* kSource = "CVxAVUndoActions";

}  // namespace

std::unique_ptr<CVxAVUndoCosAdd> CVxAVUndoCosAdd::InArray(CosObj array, ASInt32 index, CosObj value)
{
    std::unique_ptr<CVxAVUndoCosAdd> action(new CVxAVUndoCosAdd(array, value));
    action->m_index = index;
    return action;
}

std::unique_ptr<CVxAVUndoCosAdd> CVxAVUndoCosAdd::InDict(CosObj dict, Atom key, CosObj value)
{
    std::unique_ptr<CVxAVUndoCosAdd> action(new CVxAVUndoCosAdd(dict, value));
    action->m_key = key;
    action->m_previous = VX_ENTRY(gCOSHFT, COS_DictGet)(dict, key);
    return action;
}

int CVxAVUndoCosAdd::Undo()
{
    return Guarded(kSource, "CVxAVUndoCosAdd::Undo", __LINE__, [this] {
        switch (VX_ENTRY(gCOSHFT, COS_ObjGetType)(m_container)) {
        case kQzCosDict:
            // A null previous value means there is nothing to put back, so the key itself goes.
            if (VX_ENTRY(gCOSHFT, COS_ObjGetType)(m_previous) != kQzCosNull)
                VX_ENTRY(gCOSHFT, COS_DictPut)(m_container, m_key, m_previous);
            else
                VX_ENTRY(gCOSHFT, COS_DictRemove)(m_container, m_key);
            return 1;
        case kQzCosArray: return UndoInArray();
        default: return 0;
        }
    });
}

// The value where it was put, else its first occurrence: an equal value elsewhere stays.
int CVxAVUndoCosAdd::UndoInArray()
{
    const ASInt32 length = VX_ENTRY(gCOSHFT, COS_ArrayLength)(m_container);
    // With m_index -1 and 4 elements, position 3 is tried. Later changes may have shifted the
    // value, hence the range and equality checks before removing by position.
    const ASInt32 at = m_index < 0 ? length - 1 : m_index;
    if (at >= 0 && at < length && VX_ENTRY(gCOSHFT, COS_ObjEqual)(VX_ENTRY(gCOSHFT, COS_ArrayGet)(m_container, at), m_value))
        VX_ENTRY(gCOSHFT, COS_ArrayRemoveAt)(m_container, at);
    else
        VX_ENTRY(gCOSHFT, COS_ArrayRemove)(m_container, m_value);
    return 1;
}

int CVxAVUndoCosAdd::Redo()
{
    return Guarded(kSource, "CVxAVUndoCosAdd::Redo", __LINE__, [this] {
        switch (VX_ENTRY(gCOSHFT, COS_ObjGetType)(m_container)) {
        case kQzCosDict: VX_ENTRY(gCOSHFT, COS_DictPut)(m_container, m_key, m_value); return 1;
        case kQzCosArray: {
            const ASInt32 length = VX_ENTRY(gCOSHFT, COS_ArrayLength)(m_container);
            // An index past the end is cut to the length: 5 in an array of 3 inserts at 3, which
            // appends.
            VX_ENTRY(gCOSHFT, COS_ArrayInsert)(m_container, m_index < 0 || m_index > length ? length : m_index, m_value);
            return 1;
        }
        default: return 0;
        }
    });
}
