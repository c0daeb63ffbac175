// The backstage Info page: the front document's properties panel beside two large buttons that
// open Document Properties on Initial View and on Security, each with its heading and
// description. Values are read each time it shows.
#pragma once

#include <utility>
#include <vector>

#include <wx/string.h>

#include "backstage/view/BackstageForm.h"

class CVxAVBackStageInfoChild;
class wxButton;
class wxStaticText;

class CVxAVBackStageInfo : public vx::backstage::BackstageForm {
public:
    enum ControlId { kInitialViewId = 1031, kSecurityId = 1032 };

    void OnInitForm() override;
    void OnFormShown() override;
    CVxAVBackStageInfoChild* GetPanel() const { return m_panel; }
    // Left edge of the panel for a page of this width: on a narrow page the texts beside the
    // buttons give way before the panel does.
    int PanelLeft(int width) const;

private:
    void AddAction(wxSizer& column, int id, int picture, const wchar_t* heading, const wchar_t* description);
    void OpenProperties(int tab);
    int DescriptionLeft() const;
    void WrapTexts(int panelLeft);
    static wxRect FocusMarkRect(const wxWindow& button);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

    CVxAVBackStageInfoChild* m_panel = nullptr;
    std::vector<wxButton*> m_actions;
    int m_widestButton = 0;
    // The heading and the description beside each button, with their texts unwrapped.
    std::vector<std::pair<wxStaticText*, wxString>> m_texts;
};
