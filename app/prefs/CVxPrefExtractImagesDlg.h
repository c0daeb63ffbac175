// The Extract Images page: the file format of extracted colour and monochrome images.
#pragma once

#include <wx/choice.h>

#include "PrefPage.h"

class CVxPrefExtractImagesDlg : public PrefPage {
public:
    static constexpr int kColorId = 1214;
    static constexpr int kMonochromeId = 1215;

    explicit CVxPrefExtractImagesDlg(wxWindow* parent)
        : PrefPage(parent, "CVxPrefExtractImagesDlg", {"Error during initialization Extract Images panel",
                                                       "Error during validation Extract Images panel"})
    {
    }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void WriteValues(PrefCabinet& prefs) override;
};
