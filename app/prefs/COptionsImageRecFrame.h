// The PDF-to-Word images page: how converted images are anchored.
#pragma once

#include "PrefPage.h"

class COptionsImageRecFrame : public PrefPage {
public:
    static constexpr int kAutomaticId = 1401;
    static constexpr int kParagraphId = 1402;
    static constexpr int kPageId = 1403;
    static constexpr int kInlineId = 1404;

    explicit COptionsImageRecFrame(wxWindow* parent)
        : PrefPage(parent, "COptionsImageRecFrame", {"",
                                                     "Error during validation Image Recovery panel"})
    {
    }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void WriteValues(PrefCabinet& prefs) override;

private:
    // As stored: a value no button stands for shows as the first and is kept until the user chooses.
    int m_anchoring = 0;
};
