// The Save As page's Computer: the folders of the recent documents and Browse, each starting
// Save As, or the flattened save when "Flattened PDF" is chosen and the document has no XFA forms.
#pragma once

#include "CVxAVBackstageChild.h"
#include "VxTypes.h"
#include "tables/ViewerRecords.h"

class MyCBCGPSaveAsListBox;
class wxBitmapComboBox;

class CVxAVBackStageSaveAsComputerChild : public CVxAVBackstageChild {
public:
    enum ControlId { kListId = 1472, kBrowseId = 1473, kFormatId = 1477 };
    enum Format { kStandardPdf = 0, kFlattenedPdf = 1 };

    explicit CVxAVBackStageSaveAsComputerChild(wxWindow* parent);
    ~CVxAVBackStageSaveAsComputerChild() override;

    static bool CheckIfItsXFA();
    void StartSave();
    // A document is open to be saved.
    static bool CanSave();
    wxBitmapComboBox& GetFormat() const { return *m_format; }
    MyCBCGPSaveAsListBox& GetList() const { return *m_list; }

private:
    static void OnDocDidOpen(AVDoc doc, void* child);

    wxBitmapComboBox* m_format;
    MyCBCGPSaveAsListBox* m_list;
};
