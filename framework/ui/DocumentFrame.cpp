/*
 * Fills a panel with one view; replacing the view takes the old one out of the sizer but does not
 * destroy it.
 */
#include "ui/DocumentFrame.h"

#include <wx/sizer.h>

#include "ui/DocumentView.h"

namespace vx::fw {

DocumentFrame::DocumentFrame(wxWindow* parent, Document& document) : wxPanel(parent, wxID_ANY), m_document(document)
{
    SetSizer(new wxBoxSizer(wxVERTICAL));
}

void DocumentFrame::SetView(DocumentView* view)
{
    m_view = view;
    GetSizer()->Clear();
    GetSizer()->Add(view, 1, wxEXPAND);
    Layout();
}

}  // namespace vx::fw
