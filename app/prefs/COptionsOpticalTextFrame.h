// The PDF-to-Word advanced text recovery page: how garbled text is recovered by optical text
// recognition, in which language, and whether image files are recognised first. Recognition
// belongs to the conversion plug-in ("ExportPDF"): without it the page is disabled and stores
// nothing.
#pragma once

#include <wx/choice.h>

#include "PrefPage.h"

class COptionsOpticalTextFrame : public PrefPage {
public:
    static constexpr int kDescriptionId = 1366;
    static constexpr int kAllTextId = 1409;
    static constexpr int kProblemTextId = 1410;
    static constexpr int kUnchangedId = 1411;
    static constexpr int kLanguageId = 1412;
    static constexpr int kImageFilesId = 1381;
    static constexpr int kLeaveUnchanged = 2;

    explicit COptionsOpticalTextFrame(wxWindow* parent)
        : PrefPage(parent, "COptionsOpticalTextFrame", {"Error during initialization Optical Text panel",
                                                        "Error during validation Optical Text panel"})
    {
    }

    wxChoice* Languages() const { return m_languages; }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void AfterRead() override;
    void WriteValues(PrefCabinet& prefs) override;

private:
    static bool HasPlugIn();
    void FillLanguages(bool quiet);
    void ClearLanguages();
    void OnModeClicked();
    void ShowUnavailable();

    wxChoice* m_languages = nullptr;
    // As stored: a value no button stands for shows as the first and is kept until the user chooses.
    int m_mode = kLeaveUnchanged;
};
