// The Summary page: title, author, subject, keywords and base URL to edit (written on OK when
// changed and the document allows changes), the custom entries with their dialog, and the file's
// facts: name, folder, creator, producer, dates, PDF version, pages, size and page size.
#pragma once

#include <cstdint>
#include <string>

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "GUI/CQzTabPanel.h"
#include "Utilities/CQzArray.h"
#include "VxTypes.h"
#include "tables/ViewerRecords.h"

class CClickableStatic;

class CVxDocPropTabSummaryDlg : public CQzTabPanel {
public:
    enum ControlId {
        kAuthorId = 1043, kSubjectId = 1044, kKeywordsId = 1045, kBaseURLId = 1046, kTitleId = 1047,
        kCustomId = 1048, kFileNameId = 1049, kCreatorId = 1050, kProducerId = 1051, kCreatedId = 1052,
        kModifiedId = 1053, kLocationId = 1054, kVersionId = 1055, kSizeId = 1056, kPageCountId = 1057,
        kPageSizeId = 1069, kEditId = 15127,
    };

    // Reads the active document.
    explicit CVxDocPropTabSummaryDlg(wxWindow* parent);
    ~CVxDocPropTabSummaryDlg() override;

    bool Validate() override;
    // The location link then answers clicks on its text only.
    bool Layout() override;

    static std::wstring PageSizeText(const ASDoubleRect& cropBox, ASInt32 rotation, int unit);

    std::wstring GetCustomSummary() const;
    CQzArray& CustomProperties() { return m_customProperties; }
    bool IsModified() const { return m_modified; }
    // True when permission bit 0x8 is clear: the page must not edit.
    static bool IsPermission(PDDoc pdDoc);
    void EditCustomValues();

private:
    void Load();
    void LoadFacts(PDDoc pdDoc);
    void LoadCustomProperties();
    static std::wstring GetPageSize(AVDoc doc);
    void WriteFields(PDDoc pdDoc);
    void SetFact(int id, const std::wstring& text);
    void SetWholeFact(int id, const std::wstring& text);

    CQzArray m_customProperties;
    bool m_modified = false;
    bool m_loading = true;
    wxTextCtrl* m_title;
    wxTextCtrl* m_author;
    wxTextCtrl* m_subject;
    wxTextCtrl* m_keywords;
    wxTextCtrl* m_baseURL;
    wxButton* m_edit;
    CClickableStatic* m_location;
    std::wstring m_path;
};
