// The Pop-up notes page: the font, font size and opacity of comments' pop-up windows. The font
// list holds the system's fonts as the core knows them; the opacity is edited by a slider and a
// digits-only number box together.
#pragma once

#include <wx/slider.h>

#include "GUI/CQzDecimalNumberValidationCtrl.h"
#include "PrefPage.h"

class CVxPrefPopupNotesDlg : public PrefPage {
public:
    static constexpr int kFontId = 1143;
    static constexpr int kFontSizeId = 1013;
    static constexpr int kOpacitySliderId = 1144;
    static constexpr int kOpacityId = 1042;
    static constexpr int kDefaultOpacity = 90;

    explicit CVxPrefPopupNotesDlg(wxWindow* parent) : PrefPage(parent, "CVxPrefPopupNotesDlg", "Pop-up notes") {}

    wxChoice* Fonts() const { return m_fonts; }
    wxChoice* Sizes() const { return m_sizes; }
    wxSlider* Slider() const { return m_slider; }
    CQzDecimalNumberValidationCtrl* Opacity() const { return m_opacity; }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    bool CheckFields() override;
    void WriteValues(PrefCabinet& prefs) override;

private:
    void FillFonts();
    void SelectDefaultFont();
    void OnOpacityEdited();
    void ShowOpacity(int opacity);

    wxChoice* m_fonts = nullptr;
    wxChoice* m_sizes = nullptr;
    wxSlider* m_slider = nullptr;
    CQzDecimalNumberValidationCtrl* m_opacity = nullptr;
};
