// The base of the plug-in's backstage pages: a title in the page's colour and large buttons with
// their pictures and descriptions of one bulleted line per text line. A button closes the backstage view and, when the "VeloxCloud" table says
// a workflow may start, starts one through the table.
#pragma once

#include <wx/panel.h>
#include <wx/sizer.h>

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
    wxSizer* m_column;
};
