// The child frame of one document: a tab page in a document group that holds the view.
#pragma once

#include <wx/panel.h>

#include "model/CommandRouter.h"
#include "model/Document.h"

namespace vx::fw {

class DocumentView;

class DocumentFrame : public wxPanel {
public:
    DocumentFrame(wxWindow* parent, Document& document);

    Document& GetDocument() const { return m_document; }
    DocumentView* GetView() const { return m_view; }
    // The frame lays the view out over its whole area.
    void SetView(DocumentView* view);
    CommandRouter& Commands() { return m_commands; }

    // Called on the frame losing the activation (activating false), then on the frame gaining it;
    // either of the two may be null.
    virtual void OnFrameActivation(bool activating, DocumentFrame* activated, DocumentFrame* deactivated) {}

private:
    Document& m_document;
    DocumentView* m_view = nullptr;
    CommandRouter m_commands;
};

}  // namespace vx::fw
