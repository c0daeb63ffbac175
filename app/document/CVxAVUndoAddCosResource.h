// A resource added to a page's resources under a category and name.
#pragma once

#include <string>

#include "CVxAVUndoAction.h"
#include "VxTypes.h"

class CVxAVUndoAddCosResource : public CVxAVUndoAction {
public:
    CVxAVUndoAddCosResource(CosObj page, const char* category, const char* name, CosObj resource)
        : m_page(page), m_category(category ? category : ""), m_name(name ? name : ""), m_resource(resource)
    {
    }

    int Undo() override;
    int Redo() override;

private:
    CosObj m_page;
    std::string m_category;
    std::string m_name;
    CosObj m_resource;
};
