// The Fonts page: every font the core finds on the document's pages as a tree, the font's name
// with its type and encoding under it. Read-only.
#pragma once

#include <memory>
#include <string>

#include <wx/imaglist.h>
#include <wx/treectrl.h>

#include "GUI/CQzTabPanel.h"
#include "VxTypes.h"
#include "tables/PDModelObjects.h"

class CVxDocPropTabFontsDlg : public CQzTabPanel {
public:
    static constexpr int kTreeId = 1098;
    enum Icon { kType1Icon = 0, kTrueTypeIcon = 1, kType3Icon = 2, kOtherIcon = 3 };

    // Lists the fonts of the active document.
    explicit CVxDocPropTabFontsDlg(wxWindow* parent);
    ~CVxDocPropTabFontsDlg() override;

    bool Validate() override { return true; }
    wxTreeCtrl& Tree() { return *m_tree; }

    // The per-font steps; text results are empty when the core cannot tell.
    std::wstring GetBaseFont(PDFont font);
    std::wstring GenerateFontName(PDFont font);
    Atom GetDescendantFontName(PDFont font);
    std::wstring GetFontEncoding(PDFont font);

private:
    void Load();
    static ASBool AddFontProc(PDFont font, void* page);
    void AddFont(PDFont font);
    Atom Subtype(PDFont font);

    wxTreeCtrl* m_tree;
    std::unique_ptr<wxImageList> m_images;
    int m_generatedNames = 0;
};
