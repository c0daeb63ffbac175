// A value added to a document's array or dictionary.
#pragma once

#include <memory>

#include "CVxAVUndoAction.h"
#include "VxTypes.h"

class CVxAVUndoCosAdd : public CVxAVUndoAction {
public:
    // The array gained value at index (-1: at its end).
    static std::unique_ptr<CVxAVUndoCosAdd> InArray(CosObj array, ASInt32 index, CosObj value);
    // The dictionary holds value under key now; what it held there before is read at once.
    static std::unique_ptr<CVxAVUndoCosAdd> InDict(CosObj dict, Atom key, CosObj value);

    // Puts back what the dictionary held (or removes the key), or takes the value out of the array.
    int Undo() override;
    // Puts the value under the key again, or inserts it at its index again (at the end for -1), so
    // the elements that followed it follow it again.
    int Redo() override;

private:
    CVxAVUndoCosAdd(CosObj container, CosObj value) : m_value(value), m_container(container) {}
    int UndoInArray();

    CosObj m_value;
    CosObj m_container;
    ASInt32 m_index = -1;
    Atom m_key = 0;
    CosObj m_previous;
};
