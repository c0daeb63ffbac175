// The Extract Images page: the file format of extracted colour and monochrome images.
#pragma once

#include <wx/choice.h>

#include "PrefPage.h"

class CVxPrefExtractImagesDlg : public PrefPage {
public:
    static constexpr int kColorId = 1214;
    static constexpr int kMonochromeId = 1215;

    explicit CVxPrefExtractImagesDlg(wxWindow* parent) : PrefPage(parent, "CVxPrefExtractImagesDlg", "Extract Images")
    {
    }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void WriteValues(PrefCabinet& prefs) override;
};
