#include "ui/DocumentView.h"

#include <dlfcn.h>

#include "ui/MainFrame.h"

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

void DocumentView::SetFocus()
{
    // Made before it is shown, it can take the keys the toolkit hands it meanwhile.
    if (!GTKGetDrawingWindow()) {
        static const auto realize = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_widget_realize"));
        if (realize) realize(GetHandle());
    }
    wxWindow::SetFocus();
}

bool DocumentView::PassTab(bool forward)
{
    auto* frame = dynamic_cast<MainFrame*>(wxGetTopLevelParent(this));
    return frame && frame->TabFromView(forward);
}

}  // namespace vx::fw
