// The Digital signatures page: the signature appearance profiles of the signature plug-in
// ("DigSig"), with new, edit or preview, and delete, and a preview of the chosen appearance
// drawn by the forms plug-in ("AcroForm") on a one-page document of the core. Every change is
// made at once by the plug-in; the page stores no key. Without the plug-in it stays empty and
// its buttons are disabled.
#pragma once

#include <wx/button.h>
#include <wx/choice.h>

#include "GUI/CQzPagePreviewCtrl.h"
#include "PrefPage.h"
#include "PrefPlugInTables.h"

class CVxPrefDigSigDlg : public PrefPage {
public:
    static constexpr int kProfilesId = 1246;
    static constexpr int kNewId = 1124;
    static constexpr int kEditId = 1043;
    static constexpr int kDeleteId = 1045;
    static constexpr int kPreviewId = 1247;

    explicit CVxPrefDigSigDlg(wxWindow* parent);
    ~CVxPrefDigSigDlg() override;

    wxChoice* Profiles() const { return m_profiles; }
    CQzPagePreviewCtrl* Preview() const { return m_preview; }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void AfterRead() override;
    void WriteValues(PrefCabinet&) override {}

private:
    void FillAppearenceCombo();
    void EmptyAppearenceCombo();
    DigSigAppearance Selected() const;
    // Adds the profile under its name and selects it; false when it has no name to show.
    bool AddProfile(DigSigAppearance appearance);
    void OnCbnSelchangeAppearenceCombo();
    void UpdateAppearancePreview(DigSigAppearance appearance);
    void DrawPreviewPage(DigSigAppearance appearance);
    void ClosePreviewDocument();
    void OnBnClickedAppearenceNewButton();
    void OnBnClickedAppearencePrevieweditButton();
    void OnBnClickedAppearenceDeleteButton();
    bool ConfirmDelete(const wxString& name);

    wxChoice* m_profiles = nullptr;
    wxButton* m_new = nullptr;
    wxButton* m_edit = nullptr;
    wxButton* m_delete = nullptr;
    CQzPagePreviewCtrl* m_preview = nullptr;
    PDDoc m_previewDoc = nullptr;
};
