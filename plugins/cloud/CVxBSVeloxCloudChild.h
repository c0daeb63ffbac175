// The base of the plug-in's backstage pages: a title in the page's colour and large buttons with
// their pictures and descriptions of one bulleted line per text line, wrapped to the room the page
// has. A button closes the backstage view and, when the "VeloxCloud" table says a workflow may
// start, starts one through the table.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

class CVxBSVeloxCloudChild : public wxPanel {
public:
    // Slots of the "VeloxCloud" table.
    enum Slot { kSaveToCloud = 1, kShare = 2, kCollaborate = 3, kRequestSignature = 4, kIsEnabled = 5 };

    CVxBSVeloxCloudChild(wxWindow* parent, int titleId, const wxString& title);

    // What a button of the page does.
    static void Run(Slot slot);

protected:
    void AddButton(int buttonId, const wxString& label, int pictureId, int descriptionId, int textId, Slot slot);

private:
    void OnSize(wxSizeEvent& event);

    wxSizer* m_column;
    // Each description line and its text, wrapped again when the page's width changes.
    std::vector<std::pair<wxStaticText*, std::wstring>> m_lines;
    int m_wrapWidth = 0;
};
