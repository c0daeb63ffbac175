// Asks for a document's password: the open password, or (flags bit 0x2) the permissions
// password. The box encodes what is typed the way the document's security handler compares it.
#pragma once

#include <array>
#include <string>

#include <wx/stattext.h>

#include "GUI/CQzDialog.h"
#include "GUI/CQzPDFPasswordEdit.h"
#include "VxTypes.h"

class CVxAVPasswordDlg : public CQzDialog {
public:
    static constexpr int kExplanationId = 1140;
    static constexpr int kLabelId = 1020;
    static constexpr int kPasswordId = 1042;
    static constexpr ASInt32 kPermissionsPassword = 0x2;

    CVxAVPasswordDlg(PDDoc doc, ASInt32 flags, wxWindow* parent);
    ~CVxAVPasswordDlg() override;

    // The encoded password (at most 255 bytes) in a terminated block of the core's memory that the
    // caller frees with AS_MemFree; null on a failure.
    char* GetPassword();
    int GetEncoding() const { return m_encoding; }

protected:
    void OnInitDialog() override;
    bool TransferDataFromWindow() override;

private:
    static constexpr size_t kPasswordBytes = 256;

    void ReadEncoding(PDDoc doc);
    void ReadFileName(PDDoc doc);

    std::wstring m_fileName;
    bool m_openPassword;
    int m_encoding = 1;
    std::array<char, kPasswordBytes> m_password{};
    wxStaticText* m_explanation;
    wxStaticText* m_label;
    CQzPDFPasswordEdit* m_edit;
};
