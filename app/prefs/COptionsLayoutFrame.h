// The PDF-to-Word page layout page: the layout mode (shared with the tables page through the
// dialog), custom character spacing, rotation, and the Word file format.
#pragma once

#include <wx/choice.h>

#include "PrefPage.h"
#include "PrefSharedValues.h"

class COptionsLayoutFrame : public PrefPage {
public:
    static constexpr int kLayoutId = 1101;
    static constexpr int kSingleColumnId = 1102;
    static constexpr int kExactId = 1103;
    static constexpr int kCustomSpacingId = 1104;
    static constexpr int kRotateId = 1105;
    static constexpr int kFormatId = 1214;

    COptionsLayoutFrame(wxWindow* parent, PrefSharedValues& shared);

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void WriteValues(PrefCabinet& prefs) override;

private:
    void OnLayoutClicked();

    PrefSharedValues& m_shared;
    wxChoice* m_format = nullptr;
    // As stored: a value no button stands for shows as the first and is kept until the user chooses.
    int m_layout = 0;
};
