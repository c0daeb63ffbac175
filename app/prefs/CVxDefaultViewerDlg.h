// The question at start whether the program should become the default PDF viewer. Whatever
// closes it, its check box is kept as the reminder preference (without a notification).
#pragma once

#include <wx/checkbox.h>

#include "GUI/CQzDialog.h"

class CVxDefaultViewerDlg : public CQzDialog {
public:
    static constexpr int kQuestionId = 1437;
    static constexpr int kRemindId = 1014;
    static constexpr int kYesId = 1440;
    static constexpr int kNoId = 1441;
    static constexpr const char* kRemindKey = "kPrefGeneralMsgIfNotDefaultPDFViewer";

    explicit CVxDefaultViewerDlg(wxWindow* parent);

    // Asks, once per start, when the reminder is on and the program is not the default viewer.
    static void CheckDefaultViewer(wxWindow* parent);

protected:
    void OnInitDialog() override;
    // Yes, the default button: Enter anywhere in the question answers it.
    void OnOK() override;
    void OnDialogEnded(Ending ending) override;

private:

    wxCheckBox* m_remind;
};
