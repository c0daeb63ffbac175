// The PDF-to-Word tables page: whether tables are detected. The box is disabled while the
// layout chosen on the page layout page (the dialog's shared value) is the exact layout.
#pragma once

#include "PrefPage.h"
#include "PrefSharedValues.h"

class COptionsTableFrame : public PrefPage {
public:
    static constexpr int kDetectId = 1405;

    COptionsTableFrame(wxWindow* parent, PrefSharedValues& shared)
        : PrefPage(parent, "COptionsTableFrame", {"",
                                                  "Error during validation Table Detection panel"}),
          m_shared(shared)
    {
    }

    void UpdateEnabledState();

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void AfterRead() override { UpdateEnabledState(); }
    void WriteValues(PrefCabinet& prefs) override;

private:
    PrefSharedValues& m_shared;
};
