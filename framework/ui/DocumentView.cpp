#include "ui/DocumentView.h"

namespace vx::fw {

DocumentView::DocumentView(wxWindow* parent, Document* document, long style)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style | wxWANTS_CHARS), m_document(document)
{
    if (m_document) m_document->AddView(this);
}

DocumentView::~DocumentView()
{
    if (m_document) m_document->RemoveView(this);
}

}  // namespace vx::fw
