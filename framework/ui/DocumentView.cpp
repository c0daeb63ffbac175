#include "ui/DocumentView.h"

namespace vx::fw {

DocumentView::DocumentView(wxWindow* parent, Document* document, long style)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style | wxWANTS_CHARS), m_document(document)
{
    if (m_document) m_document->AddView(this);
    Bind(wxEVT_CREATE, [this](wxWindowCreateEvent& event) {
        event.Skip();
        if (event.GetEventObject() != this || !m_focusWhenMade) return;
        m_focusWhenMade = false;
        wxWindow::SetFocus();
    });
}

DocumentView::~DocumentView()
{
    if (m_document) m_document->RemoveView(this);
}

void DocumentView::SetFocus()
{
    m_focusWhenMade = !GTKGetDrawingWindow();
    if (!m_focusWhenMade) wxWindow::SetFocus();
}

}  // namespace vx::fw
