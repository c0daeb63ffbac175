// The Forms page: automatic calculation of field values, the highlighting of fields with its two
// colours, and what a double click on a field opens. Every key is written once it is missing,
// so a first OK stores the whole page.
#pragma once

#include <wx/stattext.h>

#include "GUI/CQzDlgColorPicker.h"
#include "PrefPage.h"

class CVxPrefFormsDlg : public PrefPage {
public:
    static constexpr int kAutoCalculateId = 1014;
    static constexpr int kHighlightId = 1213;
    static constexpr int kHighlightColorLabelId = 1220;
    static constexpr int kHighlightColorId = 1043;
    static constexpr int kRequiredColorLabelId = 1221;
    static constexpr int kRequiredColorId = 1044;
    static constexpr int kDoubleClickId = 1214;
    static constexpr int kDefaultHighlightColor = 0x00F0CAA6;
    static constexpr int kDefaultRequiredColor = 0x000000FF;

    explicit CVxPrefFormsDlg(wxWindow* parent) : PrefPage(parent, "CVxPrefFormsDlg", "Forms") {}

    CQzDlgColorPicker* HighlightColor() const { return m_highlightColor; }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void AfterRead() override;
    void WriteValues(PrefCabinet& prefs) override;

private:
    CQzDlgColorPicker* AddColor(wxStaticBoxSizer* group, int labelId, const char* label, int id);
    void EnableColors();

    CQzDlgColorPicker* m_highlightColor = nullptr;
    CQzDlgColorPicker* m_requiredColor = nullptr;
    wxChoice* m_doubleClick = nullptr;
};
