// The Initial View page: how the document asks to be opened (navigation panel, page layout, open
// page and magnification, full screen, window options). Written into the catalog on OK when
// something changed and the document allows changes; an open action is rewritten only when its
// page or magnification was changed here.
#pragma once

#include <string>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "GUI/CQzTabPanel.h"
#include "VxTypes.h"

class CVxDocPropTabInitialViewDlg : public CQzTabPanel {
public:
    enum ControlId {
        kNavigationId = 1061, kLayoutId = 1062, kZoomId = 1063, kWindowTitleId = 1067, kFitWindowId = 1077,
        kCenterWindowId = 1078, kFullScreenId = 1079, kHideMenubarId = 1080, kHideToolbarId = 1081,
        kHideWindowUIId = 1082, kPageId = 1085, kFacingId = 1442, kFacingLabelId = 1443,
        // Two radio buttons that are never shown: the first checked, the second disabled.
        kCheckedRadioId = 1064, kDisabledRadioId = 1065,
    };
    // The groups' pictures: layout and magnification, window options, user interface options.
    static constexpr int kPictures[] = {326, 327, 328};
    enum NamedZoom { kAutomaticZoom = 0, kActualSize = 1, kFitPage = 2, kFitWidth = 3, kNamedZoomCount = 4 };

    // Reads the active document's catalog.
    explicit CVxDocPropTabInitialViewDlg(wxWindow* parent);

    bool Validate() override;

    // True when permission bit 0x20 is clear: the page must not edit.
    static bool IsPermission(PDDoc pdDoc);
    // The zoom text of a stored magnification (1 is 100 %); 0 gives the automatic text.
    std::wstring ZoomText(double zoom) const;
    bool IsModified() const { return m_modified; }
    // The checks run when the page or zoom field loses the focus; false after the alert.
    bool CheckPageText();
    bool CheckZoomText();

private:
    void Load(PDDoc pdDoc);
    void LoadPageLayout(CosObj catalog);
    void LoadPageMode(CosObj catalog);
    void LoadDestAttr(PDDoc pdDoc);
    void SetPageLayout(CosObj catalog);
    void SetPageMode(PDDoc pdDoc, CosObj catalog);
    void SetDestAttr(PDDoc pdDoc, CosObj catalog);
    void Write(PDDoc pdDoc);
    static CosObj ViewerPreferences(CosDoc cosDoc, CosObj catalog);
    static bool GetUIElementState(CosObj catalog, const char* key);
    static void SetUIElementState(PDDoc pdDoc, CosObj catalog, const char* key, bool value);
    void EnableControls(bool enable);
    void ShowFacing();
    void Watch(wxWindow* control, const wxEventTypeTag<wxCommandEvent>& type, bool* alsoModified = nullptr);

    wxChoice* m_navigation;
    wxChoice* m_layout;
    wxChoice* m_facing;
    wxStaticText* m_facingLabel;
    wxComboBox* m_zoom;
    wxTextCtrl* m_page;
    wxCheckBox* m_fitWindow;
    wxCheckBox* m_centerWindow;
    wxCheckBox* m_fullScreen;
    wxChoice* m_windowTitle;
    wxCheckBox* m_hideMenubar;
    wxCheckBox* m_hideToolbar;
    wxCheckBox* m_hideWindowUI;
    wxRadioButton* m_checkedRadio;
    wxRadioButton* m_disabledRadio;
    std::wstring m_namedZoom[kNamedZoomCount];
    std::wstring m_lastPageText = L"1";
    std::wstring m_lastZoomText;
    bool m_modified = false;
    bool m_pageModeModified = false;
    bool m_destModified = false;
    bool m_loading = true;
};
