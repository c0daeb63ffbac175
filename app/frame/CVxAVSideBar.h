// The choices of one frame edge that follows the front document (left and bottom): which pane
// the user had shown for each document, switched when the front document changes, set aside
// during full-screen mode. The left edge remembers only while a document is active; the bottom
// edge also remembers a choice for no document.
#pragma once

#include <map>
#include <optional>

#include "panes/model/DockSide.h"
#include "panes/view/DockingHost.h"
#include "tables/ViewerRecords.h"

class CVxAVSideBar {
public:
    CVxAVSideBar(vx::panes::DockingHost& host, vx::panes::DockSide side, bool choiceWithoutDocument);

    void ShowPane(int id, bool show);
    void TogglePane(int id);
    void ShowPanesForFrontDoc();
    void SetFullScreen(bool entering);
    // A closed document's choice goes, so that a new document at its address does not inherit it.
    void ForgetDocument(AVDoc doc) { m_choices.erase(doc); }
    // -1 for none.
    int GetChoice() const;

private:
    bool KeepsChoice() const;
    AVDoc Key() const;

    vx::panes::DockingHost& m_host;
    vx::panes::DockSide m_side;
    bool m_choiceWithoutDocument;
    std::map<AVDoc, int> m_choices;
    std::optional<std::map<AVDoc, int>> m_saved;
};
