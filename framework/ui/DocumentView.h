// The view base: a window showing one document, with its own command targets and the
// initial-update, update and activation hooks.
#pragma once

#include <wx/window.h>

#include "model/CommandRouter.h"
#include "model/Document.h"

namespace vx::fw {

class DocumentView : public wxWindow, public DocumentViewLink {
public:
    // The document may be null for a view that shows none (tests, previews).
    DocumentView(wxWindow* parent, Document* document, long style = 0);
    ~DocumentView() override;

    Document* GetDocument() const { return m_document; }
    CommandRouter& Commands() { return m_commands; }

    virtual void OnInitialUpdate() { OnDocumentUpdate(nullptr, 0); }
    void OnDocumentUpdate(DocumentViewLink* sender, long hint) override { Refresh(false); }
    virtual void OnActivateView(bool active) {}
    // Has the toolkit make the window first where it has not yet: a new document's view is shown
    // a moment after it is chosen, and a key the toolkit handed meanwhile to a focus not yet made
    // would meet a window that cannot take it (and be lost, with a critical).
    void SetFocus() override;
    // Tab (forward) or Shift+Tab the view does not take itself: the keyboard goes on to the
    // frame's bars. False when nothing there takes it.
    bool PassTab(bool forward);

private:
    Document* m_document;
    CommandRouter m_commands;
};

}  // namespace vx::fw
