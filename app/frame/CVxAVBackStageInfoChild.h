// The property panel of the backstage Info page: title, author, subject, keywords and base address
// to edit (each written to the front document when its field loses the focus with a changed
// text), the file's facts (shown whole, wrapped where their column is too narrow, but for the
// long names of the programs that made the file), and links to the custom properties and to
// Document Properties.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <wx/scrolwin.h>

#include "VxTypes.h"
#include "tables/ViewerRecords.h"

class CVxAVBackStageEdit;
class wxStaticText;

class CVxAVBackStageInfoChild : public wxScrolledWindow {
public:
    enum ControlId {
        kTitleId = 1042, kSubjectId = 1043, kKeywordsId = 1044, kBaseURLId = 1045, kAuthorId = 1046,
        kFileNameId = 1447, kCreatorId = 1448, kProducerId = 1449, kCreatedId = 1450, kModifiedId = 1451,
        kVersionId = 1452, kSizeId = 1453, kCustomLinkId = 1445, kAllPropertiesLinkId = 1446,
    };

    explicit CVxAVBackStageInfoChild(wxWindow* parent);

    // Reads every shown value from the front document again.
    void RefreshProperties();
    static bool IsEditEnabled();
    // The five fields and the custom-properties link follow the document's edit permission.
    void EnableEditing();
    CVxAVBackStageEdit* GetEdit(int id) const;
    void OnLinkClicked(int id);

private:
    // The four information entries, then the base address.
    static constexpr size_t kBaseURL = 4;
    static constexpr size_t kFieldCount = 5;

    void AddField(wxSizer& grid, size_t field, const wchar_t* label);
    void AddFact(wxSizer& grid, int id, const wchar_t* label);
    // The long texts a program writes into its documents (creator, producer) are shortened.
    void AddElidedFact(wxSizer& grid, int id, const wchar_t* label);
    void Commit(size_t field);
    // The next enabled field that way, or the control the panel's order gives after the last one.
    void MoveFocus(size_t field, bool forward);
    void SetFact(int id, const std::wstring& text);
    // Each fact whole, in lines as wide as its column.
    void WrapFacts();

    struct Fact {
        wxStaticText* value;
        std::wstring text;
    };

    std::array<CVxAVBackStageEdit*, kFieldCount> m_edits{};
    std::vector<Fact> m_facts;
    // What the last refresh showed; a field is written only when its text differs.
    std::array<std::wstring, kFieldCount> m_shown;
};
