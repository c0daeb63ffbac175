// The Page view page: the layout and zoom documents open with, the side facing pages start
// on, and two drawing choices. The zoom is checked as its field is left.
#pragma once

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/stattext.h>

#include "PrefPage.h"

class CVxPrefPageViewDlg : public PrefPage {
public:
    static constexpr int kPageLayoutId = 1045;
    static constexpr int kZoomId = 1071;
    static constexpr int kFacingPagesId = 1214;
    static constexpr int kFacingPagesLabelId = 1444;
    static constexpr int kIgnoreRotationsId = 1014;
    static constexpr int kIgnoreLineWeightsId = 1413;

    explicit CVxPrefPageViewDlg(wxWindow* parent) : PrefPage(parent, "CVxPrefPageViewDlg", "Page View") {}

    // Takes the zoom field's text when it names an item or a percentage; otherwise says so,
    // chooses the first item and keeps the focus in the field.
    bool ValidateZoomField();
    // Enter checks the zoom only where its field has the focus (a loss of focus checked it
    // otherwise): a text stored before is not refused unless the user is in its field.
    bool ReadyForOk() override { return !ZoomHasFocus() || ValidateZoomField(); }
    void CheckOnLeaving() override { ValidateZoomField(); }

    wxComboBox* Zoom() const { return m_zoom; }
    wxChoice* FacingPages() const { return m_facingPages; }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void AfterRead() override;
    void WriteValues(PrefCabinet& prefs) override;

private:
    void ShowFacingPages();
    bool ZoomHasFocus() const;

    wxChoice* m_pageLayout = nullptr;
    wxComboBox* m_zoom = nullptr;
    wxChoice* m_facingPages = nullptr;
    wxStaticText* m_facingPagesLabel = nullptr;
};
