// Shows one of the program's rich-text documents read-only, formatted, with a vertical scroll bar.
#pragma once

#include <string>
#include <vector>

#include "GUI/CQzDialog.h"
#include "RtfParagraph.h"

class wxTextCtrl;

class CVxRTFViewDlg : public CQzDialog {
public:
    static constexpr int kTextId = 1414;

    CVxRTFViewDlg(int resource, const std::wstring& caption, wxWindow* parent);

    wxTextCtrl* GetText() const { return m_text; }
    // The document's text without its formatting; empty when the resource is missing.
    static std::wstring LoadText(int resource);

protected:
    void OnInitDialog() override;

private:
    static std::vector<RtfParagraph> LoadDocument(int resource);
    static void Fill(wxTextCtrl& control, const std::vector<RtfParagraph>& paragraphs);

    int m_resource;
    wxTextCtrl* m_text = nullptr;
};
