// The Create PDF page for Microsoft PowerPoint: links, bookmarks, frames and the slide layout.
#pragma once

#include <wx/choice.h>

#include "PrefPage.h"

class CVxPrefCreatePDFDlg_PowerPoint : public PrefPage {
public:
    // Ids need to be distinct within this page only; other pages use some of the same numbers for
    // other boxes, such as 1014.
    static constexpr int kConvertLinksId = 1214;
    static constexpr int kBookmarksId = 1213;
    static constexpr int kFrameSlidesId = 1014;
    static constexpr int kLayoutId = 1068;

    explicit CVxPrefCreatePDFDlg_PowerPoint(wxWindow* parent)
        : PrefPage(parent, "CVxPrefCreatePDFDlg_PowerPoint",
                   {"Error during initialization Create PDF panel",
                    "Error during validation Create PDF from PowerPoint panel"})
    {
    }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void WriteValues(PrefCabinet& prefs) override;

private:
    // Null until CreateControls runs, and afterwards owned by its parent window, so the page does
    // not delete it.
    wxChoice* m_layout = nullptr;
};
