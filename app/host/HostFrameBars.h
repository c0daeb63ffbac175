// What the host asks of the main window's bars as documents open, close and change places:
// the status bar (page box, zoom, progress element), the info bar, and the ribbon and side
// panes that follow the front document. The main frame registers its bars with Set while they
// exist; without them the host passes these steps over.
#pragma once

#include <string>

#include "tables/ViewerRecords.h"

class CVxASProgressMonitor;

class HostFrameBars {
public:
    virtual ~HostFrameBars() = default;

    // Null while the main frame has no bars.
    static HostFrameBars* Get();
    static void Set(HostFrameBars* bars);

    // The status bar shows the active document's state.
    virtual void UpdateForActiveDoc() = 0;
    virtual void UpdatePageEdit(AVDoc doc) = 0;
    virtual void UpdateZoom(AVDoc doc) = 0;
    // Shows the progress element while the document is in progress and the bar has room for
    // it (CVxASProgressMonitor::NewStatusBarElement), removes it otherwise.
    virtual void UpdateProgressBar(AVDoc doc) = 0;
    // The progress element shown, null while none.
    virtual CVxASProgressMonitor* GetProgressElement() = 0;
    // The text's width in the status bar's font, in pixels.
    virtual int TextWidth(const std::wstring& text) = 0;

    // The info bar's messages of a document, and the conditions its preferences switch.
    virtual void ShowDocMessage(AVDoc doc) = 0;
    virtual void RemoveDocMessages(AVDoc doc) = 0;
    virtual void UpdateCondition(const char* preferenceKey, AVDoc doc) = 0;
    virtual void SetHighlightFormFields(bool on) = 0;
    // A message of that type for the document, naming a file.
    virtual void AddMessage(AVDoc doc, ASInt32 type, const std::wstring& text, const std::wstring& path) {}
    // The file a recovered document was recovered from, as its message names it; empty for none.
    virtual std::wstring OriginalFile(AVDoc doc) const { return {}; }

    // A new front document (or none): status bar, tool buttons, search commands, info bar and
    // the ribbon's context category follow it.
    virtual void FrontDocDidChange(AVDoc doc) = 0;
    // The left and bottom sides show the panes chosen for the front document.
    virtual void ShowPanesForFrontDoc() = 0;
    // The front document's tool changed: the ribbon's tool buttons follow.
    virtual void ActiveToolChanged(AVTool tool) = 0;
    // The name of the ribbon's active category, empty when none; activating one by its name.
    virtual std::string ActiveRibbonCategory() const { return {}; }
    virtual void ActivateRibbonCategory(const std::string& name) {}
};
