// The OCR page: image pre-processing, the recognition language and quality, and the images of
// the output, for the OCR plug-in ("OCR" table), which fills the language list. The dialog
// offers the page only while that plug-in is loaded.
#pragma once

#include <wx/choice.h>

#include "PrefPage.h"

class CVxPrefOCRDlg : public PrefPage {
public:
    static constexpr int kSkewId = 1071;
    static constexpr int kOrientationId = 1213;
    static constexpr int kFixedThresholdId = 1367;
    static constexpr int kThresholdId = 1214;
    static constexpr int kSmoothId = 1368;
    static constexpr int kLanguageId = 1085;
    static constexpr int kQualityId = 1369;
    static constexpr int kDownsampleId = 1370;
    static constexpr int kCompressionId = 1371;

    explicit CVxPrefOCRDlg(wxWindow* parent) : PrefPage(parent, "CVxPrefOCRDlg", "OCR") {}

    static bool IsAvailable();

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void WriteValues(PrefCabinet& prefs) override;

private:
    wxChoice* List(int id) const { return static_cast<wxChoice*>(FindWindow(id)); }
    wxChoice* AddList(wxStaticBoxSizer* group, int id, const wxString& label, std::initializer_list<const char*> items);
    // The language id of the chosen entry, -1 when none is chosen.
    ASInt32 ChosenLanguage() const;
};
