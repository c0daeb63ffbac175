// The backstage Info page: the front document's properties panel beside two large buttons that
// open Document Properties on Initial View and on Security. Values are read each time it shows.
#pragma once

#include "backstage/view/BackstageForm.h"

class CVxAVBackStageInfoChild;

class CVxAVBackStageInfo : public vx::backstage::BackstageForm {
public:
    enum ControlId { kInitialViewId = 1031, kSecurityId = 1032 };

    void OnInitForm() override;
    void OnFormShown() override;
    CVxAVBackStageInfoChild* GetPanel() const { return m_panel; }
    // Left edge of the panel for a page of this width.
    static int PanelLeft(int width);

private:
    void AddAction(wxSizer& column, int id, int picture, const wchar_t* heading, const wchar_t* description);
    void OpenProperties(int tab);
    void OnSize(wxSizeEvent& event);

    CVxAVBackStageInfoChild* m_panel = nullptr;
};
