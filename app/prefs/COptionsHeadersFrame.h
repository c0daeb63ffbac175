// The PDF-to-Word headers and footers page: convert them back, keep them as page content, or
// remove them.
#pragma once

#include "PrefPage.h"

class COptionsHeadersFrame : public PrefPage {
public:
    static constexpr int kConvertId = 1407;
    static constexpr int kKeepAsContentId = 1406;
    static constexpr int kRemoveId = 1408;

    explicit COptionsHeadersFrame(wxWindow* parent)
        : PrefPage(parent, "COptionsHeadersFrame", {"",
                                                    "Error during validation Headers and Footers panel"})
    {
    }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void WriteValues(PrefCabinet& prefs) override;

private:
    // As stored: a value no button stands for shows as the first and is kept until the user chooses.
    int m_mode = 0;
};
